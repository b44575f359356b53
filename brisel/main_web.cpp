#include "brisel/form_brisel.h"
#include "platform/web/run_program.h"

int main() { return platform::web::RunProgram("brisel", brisel::FormBrisel); }
