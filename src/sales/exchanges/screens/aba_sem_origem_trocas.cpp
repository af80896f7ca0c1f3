#include "sales/exchanges/screens/frm_lancamento_de_trocas.h"

#include <QWidget>

void TFrmLancamentoDeTrocas::montarAbaSemOrigem(QWidget* Pagina) { (void)Pagina; }
