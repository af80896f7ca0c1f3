#include "model/screens/registro_telas_modelo.h"

#include "access/filiais/screens/cad_fili.h"
#include "model/estoque/screens/dlg_vias_pedido.h"
#include "model/estoque/screens/reserva_seriais.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "model/pagamentos/screens/servicos_boleto_desktop.h"
#include "model/pedidos/screens/sem_abatimento_financeiro.h"
#include "model/produto/screens/telas_cadastro_produto.h"

void registrarTelasModelo()
{
    RegistrarTelasCadastroProduto();
    // The branch register offers the tax characteristics when the company
    // takes its tax rules from the tax-data partner.
    Registro<TCadFili::UsoParceiroTributario>::registrar(
        [] { return TParceiroTributarioBO::getInstancia()->UtilizaParceiroTributario(); });
    TServicosBoletoDesktop::Registrar();
    // An exchange whose sales cannot take the financial deduction asks the
    // clerk on the "Financeiro Troca" screen.
    TfrmSemAbatimentoFinanceiro::Registrar();
    // Enter on an empty serial cell picks the serials from the stock.
    TFReservaSeriais::Registrar();
    // An order printed without a number of copies asks for it.
    TDlgViasPedido::Registrar();
}
