#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TSQLConnection;
class TSQLQuery;
struct TDescricaoLivrePrdncad;

// The retained ICMS-ST of an item's last source, per unit: base, value, the
// source's own ICMS and its FCP rate (NULLs as 0).
struct TSTRetidoNFe {
    double Base = 0, Valor = 0, Proprio = 0, AliquotaFcp = 0;
};

// The fuel pump reading of a fuel item: nozzle, pump and tank (trimmed) and
// the meter at the start and the end.
struct TEncerranteNFe {
    QString Bico, Bomba, Tanque;
    double Inicial = 0, Final = 0;
};

// The reads of the NF-e generator that join several tables: the invoice's
// header and items (opened on the generator's data sets), and what its item,
// tax, charge and transport groups look up beyond the invoice's own tables.
// On the connection given (not owned), in its transaction; database errors
// reach the caller.
class TConsultasGeracaoNFe {
public:
    explicit TConsultasGeracaoNFe(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The invoice's header with its customer, the customer's state, the
    // order, the NF-e complement and the payment terms, opened on Cabecalho
    // (pointed at this connection).
    void AbreCabecalho(TSQLQuery& Cabecalho, const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The invoice's items with their product, the product's details,
    // classification, manufacturer and ANP product, opened on Itens (pointed
    // at this connection), in the order the branch's option names: "0" by
    // product, "1" by description, "2" by reference, "3" by sequence and
    // item; any other as the database returns them.
    void AbreItens(TSQLQuery& Itens, const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                   const QString& OrdenarPor);
    // The free descriptions of the orders of type 51 that the invoice bills.
    QList<TDescricaoLivrePrdncad> DescricoesLivresPedidosNota(const QString& CodEmpresa, const QString& Serie,
                                                             const QString& NumNF);
    // The rounding mode (trimmed) of the coupons the invoice bills, "T"
    // first; empty when it bills none.
    QString TruncamentoCuponsNota(const QString& CodEmpresa, const QString& Serie, const QString& NumNF);

    // The retained ST of the product's latest source up to the date:
    // purchases, the branch's invoices of the plain sale operations given
    // and the previous-ST fields of purchases; the FCP-ST columns with Fcp.
    // False when there is none.
    bool STRetidoUltimaEntrada(bool Fcp, const QStringList& OperacoesVenda, const QString& CodEmpresa,
                               const QString& CodProd, const QString& CodGrade, const QDate& Data,
                               TSTRetidoNFe& Retido);
    // The ST of purchases paid outside the invoice, respectively of the
    // stock implantation (base, value and own ICMS only); false when none.
    bool STRetidoForaDaNota(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                            const QDate& Data, TSTRetidoNFe& Retido);
    bool STRetidoImplantacaoEstoque(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                                    const QDate& Data, TSTRetidoNFe& Retido);
    // The FCP rate of the active tax profile of the product, branch,
    // operation and state; 0 when there is none.
    double AliquotaFcpPerfilImposto(const QString& UF, const QString& CodEmpresa, const QString& CodProd,
                                    const QString& CodOper);
    // The pump reading of the fuel item of that invoice, product and grade
    // (of that nozzle, when given); false when there is none.
    bool Encerrante(const QString& NumNF, const QString& Serie, const QString& CodProd, const QString& CodGrade,
                    const QString* CodBico, TEncerranteNFe& Encerrante);
    // The description (trimmed) of the order's payment terms; empty when
    // none.
    QString DescricaoPrazoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The municipality code (trimmed) of the city where the order's
    // services are rendered; empty when none.
    QString MunicipioServicoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The state of the vehicle's city, as stored; empty when none.
    QString UFPlacaVeiculo(const QString& Placa);

private:
    TSQLConnection* conexao_;
};
