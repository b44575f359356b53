#include "platform/web/run_program.h"
#include "quarnet/frm_quarnet.h"

int main() { return platform::web::RunProgram("quarnet", quarnet::FrmQuarnet); }
