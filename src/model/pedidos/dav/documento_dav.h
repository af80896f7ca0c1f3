#pragma once

#include "model/pedidos/dav/idav.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class TEstoqueBO;
class TItem;
class TItemBO;
class TParamdav;
class TPedidoi;
class TSQLConnection;
class TVenda;
class TVendaBO;

// What every document of a sale shares: the connection it was created with
// (not owned), the sale business object made on it, the audit key of the
// save running, and the frame of a save in one transaction on that
// connection. A failed save is rolled back whole and a document never
// written gives its numbers back (ID_DAVPV, Codpedido), so the next attempt
// draws new ones.
class TDocumentoDav : public IDav {
public:
    explicit TDocumentoDav(TSQLConnection* Conexao);
    ~TDocumentoDav() override;
    TDocumentoDav(const TDocumentoDav&) = delete;
    TDocumentoDav& operator=(const TDocumentoDav&) = delete;

    TSQLConnection* GetConexao() const { return conexao_; }
    TVendaBO& GetVendaBO() { return *vendaBO_; }

protected:
    // The header's branch (its branch object's code, else its own column).
    static QString FilialCabecalho(const TVenda& Venda);
    // The logged branch's code.
    static QString FilialLogada();
    // The sequence number of the branch's generator for the sale's kind.
    QString SequenciaDAV(TVenda& Venda, const QString& Codempresa);
    // The four-digit year of today followed by the sequence number; raises
    // "Erro ao gerar número DAV.\r" and the cause.
    QString NumeroComAno(TVenda& Venda, const QString& Codempresa, int Ano);

    // The audit key of the sale: logged branch, "55" and the header's code.
    void MontaChaveLog(const TVenda& Venda);
    void RegistraLog(const QString& Tabela, const QString& Observacao, int Acao);
    // The usual texts of the audit rows of an item ("<Acao>" + id +
    // ", produto: " + code).
    static QString DescricaoItem(const QString& Acao, const TItem& Item);

    // Runs Corpo in one transaction on the connection, once the items it is
    // to write passed TVendaBO::ValidaItens (a failing item raises before
    // anything starts): commit at its end;
    // on any failure rollback, AoFalhar with the
    // failure's text (its own failure is ignored), the
    // numbers of a never-written document emptied, and the failure raised
    // again with its own message.
    void ExecutaEmTransacao(TVenda& Venda, const std::function<void()>& Corpo,
                            const std::function<void(const QString& Mensagem)>& AoFalhar = {});
    // Reads the per-product rows every item of the save needs (detail,
    // CSOSN) for all its products at once, kept for the save's run.
    void PreCarregarProdutos(const TVenda& Venda);

    // The base rule of entering an item: a new active item (Alterado and
    // tsAtivo) joins the sale's list; nothing is written.
    static void IncluiItemNaVenda(TVenda& Venda, const std::shared_ptr<TItem>& Item);

    // The item-row steps shared by the documents.
    TItemBO& ItemBO(const TVenda& Venda);
    TEstoqueBO& Estoque();
    std::unique_ptr<TPedidoi> ConverteItem(TItem& Item);
    // Inserts the item's row and gives the item the id drawn.
    void InsereItem(TPedidoi& Pedidoi, TItem& Item);
    // Documents of the item's environment: 1 insert, 2 update, 3 delete;
    // nothing for an item without such documents.
    void GravaDocumentosAmbiente(TItem& Item, uint8_t Tipo);
    // The closing steps every kind of document shares: the header
    // reservation check, payments and freights, and the wholesale discount
    // values when the sale has them (ComDescontoAtacado).
    void GravaFechamento(TVenda& Venda, bool SemItemReserva, bool ComDescontoAtacado);
    void GravaFretes(TVenda& Venda);
    void GravaDescontoAtacado(TVenda& Venda);
    // The on-line kinds: Gravar of a document none of whose items was
    // written yet is refused (its payment rows would hang off no header).
    static void ExigeItemGravado(const TVenda& Venda);
    // The on-line kinds' write of one changed item in its own transaction:
    // the base rule of entering it, the header (and its mirror) inserted or
    // updated, then GravaUm; on failure AoFalhar, and the item leaves the
    // sale's list.
    void ProcessaItemOnLine(TVenda& Venda, const std::shared_ptr<TItem>& Item, const std::function<void()>& GravaUm,
                            const std::function<void(const QString& Mensagem)>& AoFalhar = {});
    // After the commit of a whole save: the sale is written, its new items
    // too, and no item is left changed ("Erro ao normalizar itens.\r" and
    // the cause on failure).
    void ConcluiGravacao(TVenda& Venda);
    // Items inserted by the save running: marked as written once it commits.
    void MarcaItensGravados();

    TSQLConnection* conexao_;
    std::unique_ptr<TVendaBO> vendaBO_;
    std::unique_ptr<TEstoqueBO> estoque_;
    std::shared_ptr<const TParamdav> paramdav_;
    QString chaveLog_;
    QList<std::shared_ptr<TItem>> inseridos_;
};

namespace dav {

// The current items that the save handles (Alterado set), in list order;
// the list is copied so a step that changes the sale's list does not
// disturb the walk.
QList<std::shared_ptr<TItem>> ItensAlterados(const TVenda& Venda);
// Whether PAF-ECF is in use in the logged branch (PARAMECF.UTILIZAPAFECF).
bool PafEcfEmUso();

}  // namespace dav
