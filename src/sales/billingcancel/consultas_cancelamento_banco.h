#pragma once

#include <QList>
#include <QString>
#include <optional>

class TSQLConnection;
struct TCondicaoSQL;

// The reads the bank steps of the billing cancellation make beyond the
// tables' own DAOs: a paid digital payment with how its wallet cancels it,
// the origin orders of the billing and the condition a wallet
// configuration is looked up by. All run on the connection given (not
// owned), inside the run's transaction.
class TConsultasCancelamentoBanco {
public:
    explicit TConsultasCancelamentoBanco(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // A paid digital payment (STATUS 2) and its wallet's flags.
    struct TPagamentoPago {
        int IdPagamento = 0;  // the provider's payment number
        int PixOffline = 0;
        int IdCarteiraDigital = 0;
        bool ZevirArid = false;  // cancelled through NorvaBank
        bool Acbr = false;       // refunded through the instant-payment provider
        QString EndToEndID;
    };
    std::optional<TPagamentoPago> PagamentoPago(int IdPagamentoDigital) const;

    struct TPedidoOrigem {
        QString CodEmpresa, TipoPedido, CodPedido;
    };
    // The order the given one (not cancelled: FATURADO other than "X") was
    // imported from; none when it is missing or was not imported.
    std::optional<TPedidoOrigem> OrigemDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido) const;
    // The orders linked to the branch's invoice, in the server's order.
    QList<TPedidoOrigem> PedidosDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie) const;

    // The condition of the wallet configuration of that id.
    static TCondicaoSQL CondicaoConfiguracao(int IdConfigCarteiraDigital);

private:
    TSQLConnection* conexao_;
};
