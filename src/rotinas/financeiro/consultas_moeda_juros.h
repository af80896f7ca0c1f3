#pragma once

// The reads of the currency, interest and receivable routines: currency
// quotations and their kind, purchase orders' items and header, the
// receivables and their movements opened by filter, the bank's number
// generator, holidays, the last settlement of a receivable and the kind of
// a card. On the connection given (not owned), in its transaction; database
// errors reach the caller.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class TCustomConnection;
class TSQLConnection;
class TSQLQuery;

class TConsultasMoedaJuros {
public:
    // The currency's last quotation up to the date; 0 without one.
    static double Cotacao(TCustomConnection* Conexao, const QString& CodMoeda, const QDateTime& Data);
    // MULTDIV of the currency; empty without a row.
    static QString MultDiv(TCustomConnection* Conexao, const QString& CodMoeda);

    struct TItemOrdemCompra {
        QString CodEmpresa;
        QString DtEntrega;
        double Quantidade = 0;
        double PrecoUnit = 0;
        double Desconto = 0;
        double AliqIPI = 0;
        double Cotacao = 0;
        QString CodMoeda;
    };
    struct TCabecalhoOrdemCompra {
        double Encargos = 0;
        double DescontoVlr = 0;
        double ICMSubstit = 0;
        double VlrFrete = 0;
        QString CifFob;
    };
    // The purchase order's items by branch and delivery date.
    static QList<TItemOrdemCompra> ItensOrdemCompra(TSQLConnection* Conexao, const QString& NumeroOC);
    // Its header's charges, discount, substituted ICMS, freight and freight
    // kind.
    static TCabecalhoOrdemCompra CabecalhoOrdemCompra(TSQLConnection* Conexao, const QString& NumeroOC);

    // The open-by-filter of the newer screens (see rotinas_moeda_juros.h);
    // the dates already converted (invalid when not given).
    static bool AbreDocuRec(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                            const QString& TipoDocto, const QString& CodDocto, const QString& Dt_Emissao,
                            const QVariant& Emissao, const QString& NossoNumero, const QString& NumDocOrig);
    static bool AbreMoviRec(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                            const QString& TipoDocto, const QString& CodDocto, const QString& TipoMov,
                            const QString& Dt_Movimento, const QVariant& Movimento, const QString& NumOrd);

    // The next value of G_NossoNumero.
    static int ProximoNossoNumero(TCustomConnection* Conexao);
    // The latest settlement (kind "05", not reversed) of the receivable; an
    // invalid moment without one or with a null date.
    static QDateTime UltimaLiquidacao(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoDocto,
                                      const QString& CodDocto, const QString& CodCliente);
    // TIPO of the card; none without a row.
    static std::optional<int> TipoCartao(TSQLConnection* Conexao, const QString& Codigo);

    // The holidays by day and month ("dd/MM"), the statement kept while the
    // object lives.
    class TFeriados {
    public:
        explicit TFeriados(TSQLConnection* Conexao);
        ~TFeriados();
        bool Feriado(const QString& DiaMes);

    private:
        std::unique_ptr<TSQLQuery> q_;
    };
};
