#include "sales/exchanges/screens/frm_lancamento_de_trocas.h"

#include <QWidget>

void TFrmLancamentoDeTrocas::montarAbaComOrigem(QWidget* Pagina) { (void)Pagina; }
