#pragma once

#include "finance/history/consultas_historico_os.h"

#include <QList>
#include <QString>
#include <memory>

class TClientDataSet;
class TCustomConnection;

// The rules of the customer history's service orders: which statuses are
// shown, the status texts, the totals of an order, of a service and of a
// part line, and the code a part is shown with.
namespace regrasOSHistorico {

// The text of a service order's status ("Em Orçamento" ... "O.S. Cancelada");
// empty for a code outside the table.
QString TextoStatusOS(int Status);
// The statuses left out: cancelled orders (11) unless ExibirCancelados,
// quotes past their validity (7) unless ExibirVencidos.
QList<int> StatusOcultos(bool ExibirCancelados, bool ExibirVencidos);
// The statuses of the part requisitions listed: 0, 1, 2 and 5, and also 3
// with the cancelled orders shown.
QList<int> StatusRequisicaoPecas(bool ExibirCancelados);

double TotalServicos(const TOrdemServicoLida& Os);
// Services, parts and travel less the discount.
double ValorOs(const TOrdemServicoLida& Os);
// The closing's order number, else its quote number.
QString CodPedido(const TOrdemServicoLida& Os);

// Quantity times price; for an order billed by time (1) the price is per
// hour and the standard time in minutes: price / 60 x time x quantity.
double PrecoTotalServico(const TServicoOSLido& Servico);
// The service's description, else its product's.
QString DescricaoServico(const TServicoOSLido& Servico);

// The product's code (0), reference (1) or maker's reference (2), as the
// branch's IMPRIMIRPECASOSCOM chooses; empty for any other choice.
QString CodigoPeca(const TPecaOSLida& Peca);

}  // namespace regrasOSHistorico

// The data of the "O.S's" page: the service orders of the customer at the
// logged branch (OsCabecalho) and the services (OsServicos) and parts
// (OsPecas) of the current one, each reloaded from the database when asked.
// Amounts show as "#,##0.00". Each load reads on the connection given.
class TOrdensServicoHistorico {
public:
    TOrdensServicoHistorico();
    ~TOrdensServicoHistorico();

    TClientDataSet& OsCabecalho() { return *cabecalho_; }
    TClientDataSet& OsServicos() { return *servicos_; }
    TClientDataSet& OsPecas() { return *pecas_; }

    // Lists the orders (the cursor on the first) and loads the services and
    // parts of the first.
    void PCarregaOrdensServico(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodCliente,
                               bool ExibirCancelados, bool ExibirVencidos);
    // The services and parts of the current order (none without one).
    void PCarregaItensOS(TCustomConnection* Conexao, bool ExibirCancelados);
    void PCarregaServicosOS(TCustomConnection* Conexao, int IdOsCabecalho);
    void PCarregaPecasOS(TCustomConnection* Conexao, int IdOsCabecalho, bool ExibirCancelados);
    // The number of the current order; 0 when the list is empty.
    int OsAtual() const;

private:
    std::unique_ptr<TClientDataSet> cabecalho_;
    std::unique_ptr<TClientDataSet> servicos_;
    std::unique_ptr<TClientDataSet> pecas_;
};
