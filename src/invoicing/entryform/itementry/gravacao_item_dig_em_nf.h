#pragma once

#include "invoicing/entryform/engine/chaves_dig_em_nf.h"
#include "model/pedidos/itens/descricoes/prdncad.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class TMotorDigEmNf;
struct TProdutoSimplificado;
class TCdoperc;
class TCliente;
class TProduto;
class TPedidoi;
class TPedidoiDaoImpl;
class TItem;

// The operations of the form's other rooms that confirming an item runs:
// the field checks of the item panel, the unit and price rules, the CFOP and
// CST checks, and the item commands that put the panel back at rest. The
// engine connects each to the room that owns it; one left empty raises
// "Rotina não implementada!" when it is reached, before anything is written
// when it is a check. Tests put their own in place.
struct TOperacoesItemDigEmNf {
    std::function<bool(bool Validar, bool Exato)> CodProdExit2;
    std::function<bool()> UnidadeExit2;
    std::function<bool()> QuantidadeExit2;
    std::function<bool()> PrecoNfExit2;
    std::function<bool()> DescVlrExit2;
    std::function<bool()> AliqIcmExit2;
    std::function<bool()> BaseIcmExit2;
    std::function<bool()> CFOPItensExit2;
    std::function<bool()> CTExit2;
    std::function<bool()> DescPercExit2;
    std::function<bool()> FValidaCsosn;
    std::function<bool(const QString& CodProd)> FValidaFatorConversao;
    std::function<double(bool Converter, const QString& CodProd, const QString& CodGrade)> FPrecoPadrao;
    // Item commands: the mode machine, the navigation and the panel.
    std::function<void()> PExecutaOpcaoItem;
    std::function<void()> VoltaConsItem;
    std::function<void()> PProximoItem;
    std::function<void()> PItemAnterior;
    std::function<void()> PCamposLimpaItem;
    std::function<void()> PCamposNaoEnabledItem;
    std::function<void(bool Focar)> HabilitaOpcaoItem;
};

// Confirming an item of the entry form: the OK button's own refusals, every
// item check in its fixed order (the first that fails tells the user and
// ends it), then the PEDIDOI row with its description lines, serials and
// audit rows written in one transaction on the form's connection, so that a
// failure anywhere leaves nothing of the item. Also the free description of
// the item and the generic product codes, and the quantity functions the
// stock, lot and consignment rules of an item ask.
//
// Checks whose subject the entry form does not handle yet (grades, lots,
// services, returns, special operations, ICMS ST, IPI, group discounts,
// benefit codes) answer as for
// a document without that subject, and raise "Rotina não implementada!"
// when the item has it.
class TGravacaoItemDigEmNf {
public:
    explicit TGravacaoItemDigEmNf(TMotorDigEmNf& Motor);
    ~TGravacaoItemDigEmNf();

    const TOperacoesItemDigEmNf& Operacoes() const { return operacoes_; }
    void DefinirOperacoes(TOperacoesItemDigEmNf Valor) { operacoes_ = std::move(Valor); }

    // --- Confirmation -----------------------------------------------------
    // The OK button of the item panel.
    void BtOkItemClick();
    // The grouped product typed: only its digits are kept, and its
    // description goes with a code of less than two digits.
    void CodProdAgrupChange();
    // Left with Enter: the grouped product is checked.
    void CodProdAgrupExit();
    // The checks and the save of the item in mode "I" or "A".
    void PConfirmaItem();
    // True (after the warning) when an NF-e item carries ST values with a
    // CST whose NF-e group has no ST fields.
    bool FSTSemReferenciaNFe();

    // An enabled field whose value is not above 0 is refused with
    // Descricao + " não pode ser menor ou igual a zero!" and focused.
    bool FValidaValorMaiorZero(const QString& Campo, const QString& Descricao);

    // --- The PEDIDOI row ----------------------------------------------------
    // Writes the item of the panel in the caller's transaction. Modo "I"
    // appends; "A" edits the row of the item, or appends one when another
    // station deleted it.
    void PGravaCamposPedidoI(const QString& CodEmpresa, const QString& Modo, double QtdeUnidPadrao);
    // Items the form built as objects (from a return's origin rows), each
    // with its returned rows, serials and lots, written in one transaction
    // and then joined to the document's sale.
    // A failure is shown and answered false.
    bool PGravaItemObjeto(const std::shared_ptr<TItem>& Item);
    bool PGravaItensObjeto(const QList<std::shared_ptr<TItem>>& Itens);
    // The PEDIDOI row of an item object, in the caller's transaction.
    void PGravaPedidoIDoItem(const TItem& Item, const QString& CodEmpresa, double QtdeUnidPadrao,
                             const QString& CodProdAgrupado, double LinhaPedidoCompra, const QString& Modo,
                             const QString& CodCFPS, const QString& CodCliente, const QString& CodPedido);
    // The MVINTEG row of a document row (key columns and values, joined by
    // ";"), when the installation integrates the point of sale's
    // non-fiscal sales; nothing otherwise.
    void PGravaIntegracao(const QString& Tabela, const QList<QPair<QString, QVariant>>& Chave, const QString& Acao);
    // Quantidade in the product's standard unit; CodProd may become the
    // product the conversion moves. A database error is shown and the
    // quantity comes back unchanged.
    double FConvQuantidade(QString& CodProd, const QString& BaixarOutroProduto, double Quantidade);

    // --- Free description (PRDNCAD) -----------------------------------------
    // Reads the item's PRDNCAD row into PrdNCad; true when it exists.
    bool FLocalizaPrdNCad(const QString& CodEmpresa, const QString& TipoPedido, const digEmNf::CodPedido& CodPedido,
                          const digEmNf::CodProd& CodProd, digEmNf::IdItem IdItem);
    // The row FLocalizaPrdNCad found, absent when none.
    const std::optional<TPrdncad>& PrdNCad() const { return prdNCad_; }

    void btDescAvulsaClick();
    void DescLivreExit();
    void PVerificaItemAvulso();
    bool FPermiteAlterarDescricao();
    void PAbreDescricaoLivre();
    void ImpComSubsClick();
    void ImpSemSubsClick();
    // Copies the free description of an imported item from its origin.
    void PCopiaDescricaoImportada(const QString& CodEmpresaOrig, const QString& TipoPedidoOrig,
                                  const digEmNf::CodPedido& CodPedidoOrig, const digEmNf::CodProd& CodProd,
                                  digEmNf::IdItem IdItem);

    // --- The item panel at rest and the quantity functions --------------------
    void PCancelaItem();
    int FNumeroPrecoKit();
    // Estoque less what the document's other items take of that stock,
    // each in the base product's unit.
    double FEstoqueDescontadoItens(const QString& CodEmpresa, const QString& CodProdBaixa, double Estoque,
                                   const QString& CodGrade);
    // The free quantity of the chosen lots covers Quantidade (a reservation
    // of the DAV CodDAV counts as free for it).
    struct TLoteEscolhido {
        QString CodEmpresa;
        QString CodProd;
        QString CodLote;
    };
    bool FLotesSuficientes(const QList<TLoteEscolhido>& Lotes, const QString& CodDAV, double Quantidade);
    bool FLocaLizaTrocaProduto(const QString& CodEmpresa, const QString& TipoPedido,
                               const digEmNf::CodPedido& CodPedido, const digEmNf::CodProd& CodProd,
                               const digEmNf::CodGrade& CodGrade);
    double FVerificaDevolProduto(const QString& CodEmpresa, const QString& TipoPedido,
                                 const digEmNf::CodPedido& CodPedido, const digEmNf::CodProd& CodProd,
                                 const digEmNf::CodGrade& CodGrade, double Quantidade);

    // --- Serial numbers of the item -----------------------------------------
    // The number of chosen serials equals the quantity, for entries that
    // move stock.
    bool FConfereQuantidadeSeriais();
    // The chosen serials of a sale item are still free for it.
    bool FValidaSeriaisReservados();
    // The item being confirmed for the group-discount check.
    TProdutoSimplificado FProdutoSimplificadoItem() const;
    // Every serial-controlled item of the document has its serials (billing).
    bool FReservasSerieCompletas();
    void PGravaSeriaisItem(const QString& CodEmpresa, const QString& TipoPedido, digEmNf::IdItem IdItemImportado,
                           digEmNf::IdItem IdItem, const digEmNf::CodProd& CodProd,
                           const digEmNf::CodPedido& CodPedido);
    void PGravaReservaSeriais(const QString& CodEmpresa, const QString& TipoPedido, digEmNf::IdItem IdItemImportado,
                              digEmNf::IdItem IdItem, const digEmNf::CodProd& CodProd,
                              const digEmNf::CodPedido& CodPedido);
    void PGravaSeriaisEntrada(const QString& CodEmpresa, const digEmNf::CodPedido& Documento, digEmNf::IdItem IdItem,
                              const digEmNf::CodCliente& CodCliente, const digEmNf::CodProd& CodProd);
    void PLimpaReservaSeriais(const QString& CodEmpresa, const QString& TipoPedido, digEmNf::IdItem IdItem,
                              const digEmNf::CodProd& CodProd, const digEmNf::CodPedido& CodPedido);
    void PExcluiSeriaisEntrada(const QString& CodEmpresa, const digEmNf::CodPedido& Documento, digEmNf::IdItem IdItem,
                               const digEmNf::CodProd& CodProd);
    void PExcluiSeriaisDocumento(const digEmNf::CodProd& CodProd, const QString& TipoPedido, digEmNf::IdItem IdItem);
    int FQuantNumSerie(const digEmNf::CodProd& CodProd);

    // --- state: item save ---
    // A saved change goes back to the item list
    void DefinirRetornaListaItens(bool Valor) { retornaListaItens_ = Valor; }

private:
    struct Contexto;
    bool controleSerie(Contexto& C);
    bool operacaoDeEntrada(Contexto& C);
    void vinculaUsoSerial(const QString& CodEmpresa, const QString& Documento, const QString& Tipo,
                          const QString& CodCliente, const QString& CodProd, const QString& NumSerie, int IdItem);
    // The checks of PConfirmaItem, in order; false ends it.
    bool verificacoes(Contexto& C);
    bool verificaDescontoMaximoProduto(Contexto& C);
    bool verificaDescontoMaximoGrupo(Contexto& C);
    bool verificaMotivoDesoneracao(Contexto& C);
    // The grouped product of the item, and its agreement with the items
    // already grouped under it.
    bool CodProdAgrupExit2(Contexto& C);
    bool FChecaAgrupamento();
    bool verificaFcpSt(Contexto& C);
    bool verificaPisCofins(Contexto& C);
    // False when the item's tax data refused it.
    bool gravar(Contexto& C);
    void gravaColunasSt(Contexto& C, TPedidoi& Linha);
    // Writes the PEDIDOI row (appended or updated) and its integration row.
    void gravaLinhaPedidoI(TPedidoiDaoImpl& Dao, const TPedidoi& Linha, bool Inserir, const QString& Modo);
    // The item's PRDNCAD row from the memo (save step of the confirmation).
    void gravaDescricao(Contexto& C);
    void refazPedidoI();
    // The confirmation re-read the list after its save: the OK button's
    // own re-read is not needed.
    bool listaRelida_ = false;

    QString codGradeDoPainel() const;
    double valor(const QString& Campo) const;
    QString texto(const QString& Campo) const;

    TMotorDigEmNf& m_;
    bool retornaListaItens_ = false;
    TOperacoesItemDigEmNf operacoes_;
    std::optional<TPrdncad> prdNCad_;
};
