#pragma once

#include <QString>
#include <memory>

class TColDocumentokit;
class TColKititem;
class TDocumentokit;
class TKitcab;
class TMotorDigEmNf;
class TItem;
class TPedidoi;

// Kits of the newer kind (KITCAB, KITITEM) sold on the document: typed as
// one code, stored as one item per component, all marked with the kit's
// sequence in the document, plus the kit line of DOCUMENTOKIT. Inserting
// and deleting a kit is one run: the component rows, their serials and
// lots, the kit line and the audit rows are written together or not at
// all.
class TKitsDocumentoDigEmNf {
public:
    explicit TKitsDocumentoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // The kit of the product CodKit detailed in the kit dialog and stored
    // as its components; false when there is no kit, its register is wrong
    // or the clerk gave up. Failures raise "Houve um erro ao inserir os
    // itens de kit.\r" + the cause + "\r" + its kind.
    bool FInsereItensKit(const QString& CodKit, bool GravaLog);
    // The kit of that sequence detailed again in the kit dialog: its
    // components take the new quantities, prices, discounts and
    // surcharges (and, outside coupon documents, serials and lots) and its
    // kit line the new working values, in one run; false when the kit is
    // gone or the clerk gave up. Failures raise "Houve um problema na
    // alteração do kit.\r" + the cause + "\r" + its kind.
    bool FAlteraKit(int IdSeqKit, bool GravaLog);
    // After the question, the components of the kit of that sequence and
    // its kit line go; true when they did. When no item is left the clerk
    // may go on typing items or the order goes too.
    bool FExcluiKit(int IdSeqKit, bool GravaLog);
    // A component whose product has no grade and whose register names none.
    static bool FKitCadastroInvalido(const TColKititem& Itens);
    // One above the highest kit sequence of the document (1 for the first).
    int FProximoSequencialKit() const;
    // The kit line of the document for the kit as the dialog left it.
    std::unique_ptr<TDocumentokit> FCriaDocumentoKit(const TKitcab& Kit, int Sequencial) const;
    // The kit lines of an imported pre-sale, keyed to the new order; none
    // when it has none.
    std::unique_ptr<TColDocumentokit> FImportaDocumentoKitDAV(const QString& CodEmpresa, const QString& TipoDocto,
                                                              const QString& CodPedidoNovo, const QString& CodDocto);

private:
    int ultimoIdItem() const;
    // The serials and lots of a component row as its stock variation holds
    // them, in the caller's run.
    void gravaSeriaisELotes(const TItem& Item, const TPedidoi& Linha, bool Alteracao);
    void recalculaTotal();

    TMotorDigEmNf& m_;
};
