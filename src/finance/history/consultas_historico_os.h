#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class TCustomConnection;

// A service order of the customer history as read: its header and the
// closing's order and quote numbers.
struct TOrdemServicoLida {
    QString CodEmpresa;
    int IdOsCabecalho = 0;
    QDateTime DataAberturaOs;
    int StatusOs = 0;
    double ValorServicoProprio = 0;
    double ValorServicoTerceiro = 0;
    double ValorPecas = 0;
    double ValorDeslocamento = 0;
    double ValorDesconto = 0;
    QString CodPedido;  // of the closing; empty without one
    QString CodOrc;
};

// A service line of a service order, with the order's billing kind and the
// description of its product.
struct TServicoOSLido {
    int IdOsServico = 0;
    QString CodProd;
    QString Descricao;
    QString DescricaoProduto;
    double Quantidade = 0;
    double TempoPadrao = 0;  // minutes
    double PrecoAlterado = 0;
    double ValorDesconto = 0;
    int FaturarServicosPor = 0;  // 0 by quantity, 1 by time
};

// A part line of a service order's requisitions still with the customer:
// Quantidade is the requested less the returned quantity. The three codes
// of its product and the branch's choice of the one printed (nothing when
// the branch has no service-order properties).
struct TPecaOSLida {
    int IdOsRequisicao = 0;
    QString CodProd;
    QString Referencia;
    QString RefFabricante;
    int ImprimirPecasOsCom = -1;
    QString Descricao;
    double Quantidade = 0;
    double PrecoAlterado = 0;
    double ValorDesconto = 0;
};

// The reads of the customer history's "O.S's" page.
class TConsultasHistoricoOS {
public:
    explicit TConsultasHistoricoOS(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The service orders of the branch and customer by number, leaving out
    // those whose status is in StatusOcultos.
    QList<TOrdemServicoLida> OrdensServico(const QString& CodEmpresa, const QString& CodCliente,
                                           const QList<int>& StatusOcultos);
    // The services of one order, in their order of entry.
    QList<TServicoOSLido> ServicosOS(int IdOsCabecalho);
    // The part lines of the order's part requisitions (kind 0) whose status
    // is one of StatusRequisicao and of which something is still with the
    // customer, by product code.
    QList<TPecaOSLida> PecasOS(int IdOsCabecalho, const QList<int>& StatusRequisicao);

private:
    TCustomConnection* conexao_;
};
