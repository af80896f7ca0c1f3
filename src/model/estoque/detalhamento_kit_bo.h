#pragma once

#include "core/db/condicao_sql.h"

#include <QDate>
#include <QString>
#include <memory>

class TCdoperc;
class TCliente;
class TColMvlotes;
class TColMvusoserial;
class TColPrecosespeciais;
class IPrecoBO;
class TKititem;
class TPedidoi;
class TProdutodetalhe;
class TSQLConnection;

// What the kit detail dialog of the invoice entry reads and checks,
// without its window (the kit itself comes from TConsultaKitsBO): the
// operation, the kit's special prices, the customer, the stored order
// item of a kit line and what its components took of lots and serials, the
// free serials it offers, and the tax checks of a component (CST, CSOSN,
// CFOP, CFPS, IPI). Every read runs
// on the connection given (the one the invoice's transaction lives on, so
// its uncommitted rows are seen) for the branch given. Nothing is written.
// Database errors reach the caller.
class TDetalhamentoKitBO {
public:
    TDetalhamentoKitBO(TSQLConnection* Conexao, const QString& Filial);

    // ---- the kit
    // The operation of that code (completed with zeros), or nullptr.
    std::unique_ptr<TCdoperc> Operacao(const QString& CodOperacao);
    // The product's special prices valid on the day; nullptr when none.
    std::unique_ptr<TColPrecosespeciais> PrecosEspeciais(const QString& CodProd, const QDate& Dia);
    // The customer of that code, as given (nullptr when none); with
    // Completar the code is completed with zeros first.
    std::unique_ptr<TCliente> Cliente(const QString& CodCliente, bool Completar = false);
    // How the branch's DAV settings show a special price (0: as the price;
    // 1 and above: as a discount on the normal price).
    int PrecoEspecialComoDesconto();
    // The special price of a component (Grade) or of the kit ("0000") for
    // the customer (completed with zeros) or the sale type, with its legend;
    // 0 without special prices or with neither customer nor sale type. A
    // fixed-price kit (TipoPrecoKit 1) whose settings show special prices as
    // a discount keeps Preco. A failure is raised with "Houve um erro ao
    // consultar o preço especial.".
    double PrecoEspecial(QString& Legenda, const QString& Grade, double Preco, const TColPrecosespeciais* Especiais,
                         const QString& TipoVenda, const QString& CodCliente, int TipoPrecoKit);

    // ---- the kit's prices
    // The price label: "Preço " and the level (1 to 4), or under a sale
    // type the rule's suffix (1 to 3, "(Nenhum)", 4 for rule 5, "(Preço de
    // custo)", "(Preço médio)", "(Calculado)").
    static QString LegendaPreco(int Nivel, bool PorTipoVenda);
    // A component's unit price at the level (or under the sale type when
    // PorTipoVenda); a lot or serial component is priced at grade "0000".
    static double PrecoComponente(IPrecoBO& Precos, int Nivel, bool PorTipoVenda, const QString& TipoVenda,
                                  const TKititem& Componente, bool LoteOuSerie);
    // A component row of a kit that sums its components, on a DAV: its
    // unit price becomes the special price when one applies (legend of the
    // special price, price kind "E"); else the label's legend and the level.
    struct TPrecoDav {
        double Precounit = 0;
        bool GuardaPrecoNormal = false;  // PrecounitAux takes the normal price (special shown as a discount)
        double Precoespecial = 0;        // 0: none applies
        QString Legenda;
        QString TipoPreco;
    };
    TPrecoDav PrecoDav(double Precounit, const QString& Legenda, int Nivel, const TKititem& Componente,
                       const QString& Grade, const QString& TipoVenda, const QString& CodCliente, int TipoPrecoKit);

    // ---- the components' stock
    // What the sale does on a component without stock (PARATLM
    // ACAONFSEMESTOQUE, first letter): "A" tells, "B" (also when unset)
    // refuses, "S" asks a release.
    QString AcaoSemEstoque();
    // Whether the sale takes lots out (PARAFAT BAIXARLOTENAVENDA "S").
    bool BaixaLoteNaVenda();
    // Whether the component's stock falls short of Quantidade kits: its
    // grade's available stock (the first grade's when the product has no
    // grades or the grade is not found), every lot's for a lot product,
    // which counts only where the sale takes lots out (BaixaLote).
    static bool FaltaEstoque(const TKititem& Componente, double Quantidade, bool BaixaLote);

    // ---- lots and serials of a stored kit line
    // The order item as stored, or nullptr.
    std::unique_ptr<TPedidoi> ItemGravado(const TPedidoi& Item);
    // The product's detail row, or nullptr.
    std::unique_ptr<TProdutodetalhe> DetalheProduto(const QString& CodProd);
    // The lots the document (an order, movement 51) took of the product.
    std::unique_ptr<TColMvlotes> LotesDoDocumento(const QString& CodProd, const QString& Documento);
    // The lots and the serials one item of the document took.
    std::unique_ptr<TColMvlotes> LotesDoItem(const QString& CodProd, const QString& Documento, int IdItem);
    std::unique_ptr<TColMvusoserial> SeriesDoItem(const QString& CodProd, const QString& Documento, int IdItem);
    // The condition of the serials the dialog offers: the product's current
    // entries of the branch that nothing reserves, plus, on a stored line
    // (Documento, IdReserva above 0), those reserved for that document and
    // item.
    TCondicaoSQL CondicaoSeriesLivres(const QString& CodProd, const QString& Documento, int IdReserva);

    // ---- tax checks of a component
    // The refusal of a CST, empty when it passes: blank, unknown, or one
    // without ICMS (03, 040, 041, 060) that carries an ICMS rate or base.
    QString ErroCst(const QString& Cst, double AliqIcms, double BaseIcms);
    bool CsosnCadastrado(const QString& Csosn);
    // A blank CSOSN is refused in a branch of the simple tax regime.
    static bool CsosnObrigatorio();
    // The CFOP is one of the invoice header's (up to four, two in each
    // header text).
    static bool CfopDoCabecalho(const QString& Cfop, const QString& CfopCabecalho, const QString& CfopCabecalho2);
    // A service product needs its CFPS where the service invoices go
    // through the G2KA integration in a working environment.
    bool ExigeCfps(const QString& CodProd);
    bool CfpsCadastrado(const QString& Cfps);
    // The component's IPI may be typed: not for a service product nor an
    // operation that returns several orders; else where the operation
    // computes IPI (kind 2, IPI marked, or a purchase return of kind B).
    bool IpiEditavel(const QString& CodProd, const TCdoperc* Operacao);
    // With the operation's manual tax substitution, the substitution fields
    // may be typed for a customer of a kind other than 0.
    bool SubstituicaoManualLiberada(const QString& CodCliente);
    // The ISS rate may be typed unless the invoices show only retained ISS.
    bool IssEditavel();

private:
    TSQLConnection* conexao_;
    QString filial_;
};
