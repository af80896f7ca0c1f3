/*
 * Reads and writes the lot movements of documents and attaches to the movements it loads the lot
 * they draw on. Most work goes by the six-column key of branch, movement type, document, product,
 * lot and item; broader deletes leave out the lot or the item. Reads finish with the movement rows
 * before looking up lots through TLotesDaoImpl, because both use one connection. Whether the table
 * has ID_LOTE is found once, at construction, and decides how a filtered movement finds its lot.
 * No method here starts or commits a transaction, so grouping several writes is the caller's job.
 */
#include "model/estoque/lotes/lotemovbaixa_dao.h"

#include "core/datas/datas.h"
#include "core/db/custom_connection.h"
#include "core/db/erro_banco.h"
#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/pagamentos/falha_escrita.h"
#include "core/db/sql_direto.h"

namespace {

// The class name shown in construction and write error messages.
constexpr const char* kDaoLotemovbaixa = "TLotemovbaixaDaoImpl";

const QString kSelectLotemovbaixa = QStringLiteral("Select * From Lotemovbaixa");

// The same six columns are given to the base class as the table's key. Reading, updating and
// deleting one row share this text, so a change to the key has to be made in both places.
const QString kChaveLotemovbaixa = QStringLiteral(
    "CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD AND "
    "CODLOTE = :CODLOTE AND ID_ITEM = :ID_ITEM");

// Pairs each parameter of kChaveLotemovbaixa with its value. Values are bound as received, and a
// caller that needs trimming does it first.
TCondicaoSQL chaveLotemovbaixa(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                               const QString& CodProd, const QString& CodLote, int IdItem)
{
    return TCondicaoSQL(kChaveLotemovbaixa, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                             {QStringLiteral("TIPOMOV"), TipoMov},
                                             {QStringLiteral("DOCUMENTO"), Documento},
                                             {QStringLiteral("CODPROD"), CodProd},
                                             {QStringLiteral("CODLOTE"), CodLote},
                                             {QStringLiteral("ID_ITEM"), IdItem}});
}

// Movements share their lots, so ownership moves from the DAO's unique pointer. A null lot becomes
// an empty shared pointer.
std::shared_ptr<TLotes> compartilhar(std::unique_ptr<TLotes> Lote)
{
    return std::shared_ptr<TLotes>(std::move(Lote));
}

}  // namespace

TLotemovbaixaDaoImpl::TLotemovbaixaDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("LOTEMOVBAIXA"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOMOV"), QStringLiteral("DOCUMENTO"),
                  QStringLiteral("CODPROD"), QStringLiteral("CODLOTE"), QStringLiteral("ID_ITEM")})
{
    try {
        // Remembered for the life of the DAO. A column added to the table later is not noticed by
        // this object.
        temIdLote_ = Conexao->ColunasDaTabela(QStringLiteral("LOTEMOVBAIXA")).contains(QStringLiteral("ID_LOTE"));
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao instanciar %1.\r").arg(QLatin1String(kDaoLotemovbaixa))
                                    + MensagemDe(e),
                                e);
    }
}

std::unique_ptr<TLotemovbaixa> TLotemovbaixaDaoImpl::primeiro(const QString& Texto, const TCondicaoSQL& Valores)
{
    std::unique_ptr<TLotemovbaixa> mov;
    Percorrer(Consulta(Texto, Valores), db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        mov.reset(l.Novo<TLotemovbaixa>());
        // Ends the reading at the first row; with no row the callback does not run and the result
        // stays null.
        return false;
    });
    return mov;
}

// Finds the lot group for a movement in two tries, first with the movement's manufacturing and
// expiry dates and then without dates. The second try serves movements whose dates do not match
// those of the stored lot. The result can still be null.
std::shared_ptr<TLotes> TLotemovbaixaDaoImpl::grupoDoLote(const TLotemovbaixa& Mov)
{
    TLotesDaoImpl lotes(Conexao());
    auto lote = lotes.RetornaLoteAgrupado(Mov.GetCodEmpresa(), Mov.GetCodProd(), Mov.GetCodlote(),
                                          Mov.GetDt_Fabricacao(), Mov.GetDt_Validade());
    if (!lote)
        lote = lotes.RetornaLoteAgrupado(Mov.GetCodEmpresa(), Mov.GetCodProd(), Mov.GetCodlote(), {}, {});
    return compartilhar(std::move(lote));
}

// Works in two passes: the movements are read into the list, then each gets its lot. A movement
// with no lot entry from its own document, as when it takes goods another document brought in,
// falls back to the group found by grupoDoLote.
std::unique_ptr<TColLotemovbaixa> TLotemovbaixaDaoImpl::RetornarLista(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColLotemovbaixa>();
    Percorrer(Consulta(ComCondicao(kSelectLotemovbaixa, Filtro), Filtro), db::ColunaAusente::Erro,
              [&](const db::TLeitorModelo& l) {
                  TLotemovbaixa* mov = l.Novo<TLotemovbaixa>();
                  // The stored lot id is dropped, so rows of this list show 0 there. Inserir takes
                  // the id from the attached lot instead.
                  mov->SetID_Lote(0);
                  lista->Adicionar(mov);
                  return true;
              });
    // No match is told by nullptr, not by an empty list.
    if (lista->Count() == 0)
        return nullptr;
    // The lots are looked up once every row is read: the lookups run on the
    // same connection.
    TLotesDaoImpl lotes(Conexao());
    for (const auto& mov : lista->Itens()) {
        // Looks for the entry that this same document made in the lot. The item is not part of the
        // condition, so movements of two items for the same lot search for the same entry.
        auto lote = lotes.RetornaLotePorFiltro(TCondicaoSQL(
            QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND DOCUMENTO = :DOCUMENTO AND "
                           "CODPROD = :CODPROD AND CODLOTE = :CODLOTE"),
            {{QStringLiteral("CODEMPRESA"), mov->GetCodEmpresa()},
             {QStringLiteral("TIPOMOV"), mov->GetTipomov()},
             {QStringLiteral("DOCUMENTO"), mov->GetDocumento()},
             {QStringLiteral("CODPROD"), mov->GetCodProd()},
             {QStringLiteral("CODLOTE"), mov->GetCodlote()}}));
        mov->SetLote(lote ? compartilhar(std::move(lote)) : grupoDoLote(*mov));
    }
    return lista;
}

std::unique_ptr<TLotemovbaixa> TLotemovbaixaDaoImpl::RetornaMovimento(const QString& CodEmpresa,
                                                                      const QString& TipoMov,
                                                                      const QString& Documento,
                                                                      const QString& CodProd,
                                                                      const QString& CodLote, int IdItem)
{
    auto mov = primeiro(kSelectLotemovbaixa + QStringLiteral(" WHERE ") + kChaveLotemovbaixa,
                        chaveLotemovbaixa(CodEmpresa, TipoMov, Documento, CodProd, CodLote, IdItem));
    // The lot is looked up only for a movement that was found, since grupoDoLote needs its codes
    // and dates.
    if (mov)
        mov->SetLote(grupoDoLote(*mov));
    return mov;
}

std::unique_ptr<TLotemovbaixa> TLotemovbaixaDaoImpl::RetornaMovimentoPorFiltro(const TCondicaoSQL& Filtro)
{
    try {
        // The word "where" is written regardless, so Filtro.Texto must hold a condition. An empty
        // one would leave invalid SQL, unlike in RetornarLista, which builds its condition through
        // ComCondicao.
        auto mov = primeiro(kSelectLotemovbaixa + QStringLiteral(" where ") + Filtro.Texto, Filtro);
        if (!mov)
            return nullptr;
        TLotesDaoImpl lotes(Conexao());
        std::unique_ptr<TLotes> lote;
        // With the id column the movement points straight at its lot entry. Older tables lack it,
        // and there the entry is searched by document, product and lot code.
        if (temIdLote_) {
            lote = lotes.RetornaLotePorFiltro(
                TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), mov->GetID_Lote()}}));
            // Puts on the lot the id it was searched by, so that a later Inserir of this movement
            // writes the same ID_LOTE.
            if (lote)
                lote->SetID(mov->GetID_Lote());
        } else {
            lote = lotes.RetornaLoteDocumento(mov->GetCodEmpresa(), mov->GetTipomov(), mov->GetDocumento(),
                                              mov->GetCodProd(), mov->GetCodlote());
        }
        // The lot may be null here. This read has no fallback to the lot group, so callers must
        // test GetLote before using it.
        mov->SetLote(compartilhar(std::move(lote)));
        return mov;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao obter movimentação de lote.\r") + MensagemDe(e), e);
    }
}

// Adds to Lista one movement per distinct row of the order whose lot has something written off.
// DISTINCT covers dates and origin document too, so one lot may appear more than once: rows of 5
// and 3 units stay two elements, but two identical rows of 5 become one.
void TLotemovbaixaDaoImpl::RetornaLotesBaixadosPedido(std::unique_ptr<TColLotemovbaixa>& Lista,
                                                      const QString& CodEmpresa, const QString& CodProd,
                                                      const QString& TipoMov, const QString& CodPedido)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT DISTINCT M.CODLOTE, M.DT_FABRICACAO, M.DT_VALIDADE, M.QUANTIDADE, M.DOCTOORIG "
                       "FROM LOTEMOVBAIXA M WHERE M.CODEMPRESA = :CODEMPRESA AND M.CODPROD = :CODPROD AND "
                       "M.TIPOMOV = :TIPOMOV AND M.DOCUMENTO = :DOCUMENTO AND EXISTS (SELECT 1 FROM LOTES L "
                       "WHERE L.CODEMPRESA = M.CODEMPRESA AND L.CODPROD = M.CODPROD AND L.CODLOTE = M.CODLOTE "
                       "AND L.QTDEBAIXADA > 0)"),
        TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                          {QStringLiteral("CODPROD"), CodProd},
                          {QStringLiteral("TIPOMOV"), TipoMov},
                          {QStringLiteral("DOCUMENTO"), CodPedido}}));
    // Lot codes and quantities are copied out and the query closed before any lot is looked up on
    // the same connection.
    std::vector<std::pair<QString, double>> lotesBaixados;
    q.Open();
    for (; !q.Eof(); q.Next())
        lotesBaixados.emplace_back(q.FieldByName(QStringLiteral("CODLOTE")).AsString(),
                                   q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
    q.Close();
    // With nothing found Lista is left as it came, which means a null pointer stays null.
    if (lotesBaixados.empty())
        return;
    // An existing list is kept and added to, so calls for several products can gather in one list.
    if (!Lista)
        Lista = std::make_unique<TColLotemovbaixa>();
    TLotesDaoImpl lotes(Conexao());
    for (const auto& [codlote, quantidade] : lotesBaixados) {
        // Only branch, product, quantity, lot code and lot are filled. Type, document and item
        // keep their defaults, so these rows do not hold the full key that Atualizar and Excluir
        // search by.
        auto mov = new TLotemovbaixa;
        mov->SetCodEmpresa(CodEmpresa);
        mov->SetCodProd(CodProd);
        mov->SetQuantidade(quantidade);
        mov->SetCodlote(codlote);
        mov->SetLote(compartilhar(lotes.RetornaLoteProduto(CodEmpresa, CodProd, codlote)));
        Lista->Adicionar(mov);
    }
}

bool TLotemovbaixaDaoImpl::Inserir(const TLotemovbaixa& Mov)
{
    try {
        // A copy is written so the caller's movement keeps its own lot id.
        TLotemovbaixa linha = Mov;
        // The attached lot decides ID_LOTE. Without a lot, the id already in the movement is
        // written.
        if (Mov.GetLote())
            linha.SetID_Lote(Mov.GetLote()->GetID());
        InserirModelo(&linha);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDaoLotemovbaixa, e);
    }
}

// Inserts in list order and stops at the first failure. Rows inserted before it are not undone
// here, so the caller needs a transaction if the list must go in whole. An empty list returns
// true.
bool TLotemovbaixaDaoImpl::InserirLista(const TColLotemovbaixa& Lista)
{
    for (const auto& mov : Lista.Itens())
        if (!Inserir(*mov))
            return false;
    return true;
}

bool TLotemovbaixaDaoImpl::Atualizar(const TLotemovbaixa& Mov)
{
    try {
        // The key columns are left out because they locate the row, and ID_LOTE is left out as
        // well. Changing a movement's lot or item therefore takes a delete and an insert, not this
        // method.
        QStringList colunas{QStringLiteral("CODCLIENTE"),    QStringLiteral("DT_MOVIMENTO"),
                            QStringLiteral("QUANTIDADE"),    QStringLiteral("QUANTENVIADACONS"),
                            QStringLiteral("QUANTFATEMCONS"), QStringLiteral("DOCTOORIG"),
                            QStringLiteral("QUANTRESERVADA"), QStringLiteral("QUANTPREVISTA"),
                            QStringLiteral("DT_FABRICACAO"), QStringLiteral("DT_VALIDADE")};
        const QSet<QString>& existentes = Conexao()->ColunasDaTabela(Tabela());
        // The lot change columns exist only in upgraded tables. Naming one that is absent would
        // make the whole UPDATE fail, so each is checked first.
        for (const char* nova : {"CODLOTEORIGEM", "DATAALTERACAOLOTE", "HORAALTERACAOLOTE", "USUARIOQUEALTEROULOTE"})
            if (existentes.contains(QLatin1String(nova)))
                colunas << QLatin1String(nova);
        // Each column becomes an assignment to a parameter of its own name, such as "QUANTIDADE =
        // :QUANTIDADE", which lets the model mapping fill the values by name.
        QStringList atribuicoes;
        for (const QString& c : colunas)
            atribuicoes << c + QStringLiteral(" = :") + c;

        // Document and lot code are trimmed on a copy, because they are part of the WHERE and
        // stray blanks could miss the row. The other key texts are bound as they stand.
        TLotemovbaixa linha = Mov;
        linha.SetDocumento(Mov.GetDocumento().trimmed());
        linha.SetCodlote(Mov.GetCodlote().trimmed());
        linha.SetCodLoteOrigem(Mov.GetCodLoteOrigem().trimmed());
        TSQLQuery& q = Consulta(QStringLiteral("UPDATE LOTEMOVBAIXA SET ") + atribuicoes.join(QStringLiteral(", "))
                                + QStringLiteral(" WHERE ") + kChaveLotemovbaixa);
        // One binding from the copy supplies both the new values and the key in the WHERE.
        db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&linha);
        q.ExecSQL();
        // False means that no row has this key; nothing is inserted in its place.
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("atualizar", kDaoLotemovbaixa, e);
    }
}

bool TLotemovbaixaDaoImpl::ExcluirChave(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                                        const QString& CodProd, const QString& CodLote, int IdItem)
{
    try {
        // Every text of the key is trimmed before the comparison, so codes padded with blanks by
        // the caller still find their row.
        TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM LOTEMOVBAIXA WHERE ") + kChaveLotemovbaixa,
                                chaveLotemovbaixa(CodEmpresa.trimmed(), TipoMov.trimmed(), Documento.trimmed(),
                                                  CodProd.trimmed(), CodLote.trimmed(), IdItem));
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoLotemovbaixa, e);
    }
}

bool TLotemovbaixaDaoImpl::Excluir(const TLotemovbaixa& Mov)
{
    try {
        // Only the key of the movement is used. Its quantities and attached lot play no part in
        // what is deleted.
        return ExcluirChave(Mov.GetCodEmpresa(), Mov.GetTipomov(), Mov.GetDocumento(), Mov.GetCodProd(),
                            Mov.GetCodlote(), Mov.GetId_item());
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao deletar lote.\r") + MensagemDe(e), e);
    }
}

// Deletes the item's movements for one product whatever their lot: an item spread over three lots
// loses three rows in one call. The texts are bound as given, without the trimming done by
// ExcluirChave.
bool TLotemovbaixaDaoImpl::ExcluirItem(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                                       const QString& CodProd, int IdItem)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM LOTEMOVBAIXA WHERE CODEMPRESA = :CODEMPRESA AND "
                                               "TIPOMOV = :TIPOMOV AND DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD "
                                               "AND ID_ITEM = :ID_ITEM"),
                                TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("TIPOMOV"), TipoMov},
                                                  {QStringLiteral("DOCUMENTO"), Documento},
                                                  {QStringLiteral("CODPROD"), CodProd},
                                                  {QStringLiteral("ID_ITEM"), IdItem}}));
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoLotemovbaixa, e);
    }
}

bool TLotemovbaixaDaoImpl::ExcluirReservasPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido, bool ManterPrevisao)
{
    try {
        // One condition serves both the plain delete and the read before conversion, so the two
        // modes act on the same rows. It starts with a blank because it is appended directly to
        // the statement. Rows with nothing reserved, such as those already written off, are left
        // alone.
        const TCondicaoSQL reservas(QStringLiteral(" WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND "
                                                   "DOCUMENTO = :DOCUMENTO AND QUANTRESERVADA > 0"),
                                    {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                     {QStringLiteral("TIPOMOV"), TipoPedido},
                                     {QStringLiteral("DOCUMENTO"), CodPedido}});
        if (!ManterPrevisao) {
            TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM LOTEMOVBAIXA") + reservas.Texto, reservas);
            q.ExecSQL();
            return q.RowsAffected() > 0;
        }
        // Each row is replaced, not updated in place: the database gives the
        // lot back what a row reserved only when the row is deleted, so a row
        // rewritten as a forecast would leave its reservation on the lot.
        std::vector<std::unique_ptr<TLotemovbaixa>> linhas;
        // The rows are collected before any is changed, since the loop below deletes from and
        // inserts into the table being read.
        Percorrer(Consulta(kSelectLotemovbaixa + reservas.Texto, reservas), db::ColunaAusente::Erro,
                  [&](const db::TLeitorModelo& l) {
                      linhas.emplace_back(l.Novo<TLotemovbaixa>());
                      return true;
                  });
        for (const auto& linha : linhas) {
            // Runs while the row still carries its reservation, and before the insert, which uses
            // the same key.
            ExcluirModelo(linha.get());
            // The forecast must be taken before the reservation is zeroed. A row with 5 reserved
            // and 2 forecast goes back with 0 reserved and 5 forecast: the old forecast is
            // replaced, not added to.
            linha->SetQuantPrevista(linha->GetQuantreservada());
            linha->SetQuantreservada(0);
            // Inserted directly rather than through Inserir, as the row has no lot attached and
            // already holds the values read from the table.
            InserirModelo(linha.get());
        }
        // True when at least one reservation was converted, matching the plain delete, which
        // reports whether it removed a row.
        return !linhas.empty();
    } catch (const std::exception& e) {
        db::RelancarComMensagem(
            QStringLiteral("Ocorreu um erro ao tentar excluir a reserva de lotes. Motivo: \r\n") + MensagemDe(e), e);
    }
}

// Sums the written-off quantity per lot code. IdItem is a pointer so that null can mean the whole
// document, leaving 0 usable as an item id. If items 1 and 2 take 3 and 4 of the same lot, null
// gives 7 for it and a pointer to 1 gives 3.
QList<QPair<QString, double>> TLotemovbaixaDaoImpl::RetornaQuantidadesPorLote(const QString& CodProd,
                                                                               const QString& CodEmpresa,
                                                                               const QString& TipoMov,
                                                                               const QString& Documento,
                                                                               const int* IdItem)
{
    QList<QPair<QString, double>> lotes;
    TSQLQuery q(Conexao());
    // The item condition enters the text under the same test that binds its parameter below. The
    // two must stay in step, or a parameter would be missing or left without a value.
    q.SQL() << QStringLiteral("SELECT CODLOTE, SUM(QUANTIDADE) FROM LOTEMOVBAIXA WHERE "
                              "CODPROD = :P AND CODEMPRESA = :E AND TIPOMOV = :T AND "
                              "DOCUMENTO = :D%1 GROUP BY CODLOTE")
                   .arg(IdItem ? QStringLiteral(" AND ID_ITEM = :ID") : QString());
    q.ParamByName(QStringLiteral("P")).Value = CodProd;
    q.ParamByName(QStringLiteral("E")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("T")).Value = TipoMov;
    q.ParamByName(QStringLiteral("D")).Value = Documento;
    if (IdItem)
        q.ParamByName(QStringLiteral("ID")).Value = *IdItem;
    for (q.Open(); !q.Eof(); q.Next())
        lotes << qMakePair(q.Fields(0).AsString(), q.Fields(1).AsFloat());
    q.Close();
    return lotes;
}

// Returns the trimmed lot code of a movement of that product for the client, or a null string when
// there is none. If the document used several lots, only the first row is returned, and no order
// is set for it.
QString TLotemovbaixaDaoImpl::RetornaLoteCliente(const QString& CodEmpresa, const QString& TipoMov,
                                                 const QString& Documento, const QString& CodProd,
                                                 const QString& CodCliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT L.CODLOTE FROM LOTEMOVBAIXA L WHERE L.CODEMPRESA = :PCODEMPRESA "
                              "AND L.TIPOMOV = :PTIPOMOV AND L.DOCUMENTO = :PDOCUMENTO AND L.CODPROD = :PCODPROD "
                              "AND L.CODCLIENTE = :PCODCLIENTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOMOV")).SetAsString(TipoMov);
    q.ParamByName(QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODLOTE")).AsString().trimmed();
}

// Tests the full key without building a model or looking up a lot, which makes it cheaper than
// RetornaMovimento when only existence matters.
bool TLotemovbaixaDaoImpl::ExisteMovimento(const QString& CodEmpresa, const QString& TipoMov,
                                           const QString& Documento, const QString& CodProd, int IdItem,
                                           const QString& CodLote)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT 1 FROM LOTEMOVBAIXA WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV "
                              "AND DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD AND ID_ITEM = :ID_ITEM AND "
                              "CODLOTE = :CODLOTE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("TIPOMOV")).Value = TipoMov;
    q.ParamByName(QStringLiteral("DOCUMENTO")).Value = Documento;
    q.ParamByName(QStringLiteral("CODPROD")).Value = CodProd;
    q.ParamByName(QStringLiteral("ID_ITEM")).Value = IdItem;
    q.ParamByName(QStringLiteral("CODLOTE")).Value = CodLote;
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}


// Lists the lot rows of a document under movement type "51", one element per row. Quantities are
// not summed, so a lot used by two items appears twice. An empty list means the document has no
// such rows.
QList<TLoteBaixaNota> TLotemovbaixaDaoImpl::RetornaLotesNota(const QString& Documento, const QString& CodEmpresa)
{
    TSQLQuery propria(Conexao());
    propria.SQL() << QStringLiteral("SELECT CODPROD, CODLOTE, QUANTIDADE, DT_FABRICACAO, DT_VALIDADE FROM LOTEMOVBAIXA "
                                    "WHERE TIPOMOV = '51' AND DOCUMENTO = :D AND CODEMPRESA = :E");
    propria.ParamByName(QStringLiteral("D")).SetAsString(Documento);
    propria.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    propria.Open();
    QList<TLoteBaixaNota> lotes;
    // Reads a date of the current row, so it is of use only inside the loop, before Next. A null
    // column becomes an invalid QDate, and the time of day is dropped.
    const auto data = [&propria](const char* C) {
        const TField& f = propria.FieldByName(QString::fromLatin1(C));
        return f.IsNull() ? QDate() : f.AsDateTime().date();
    };
    for (; !propria.Eof(); propria.Next())
        lotes.append({propria.FieldByName(QStringLiteral("CODPROD")).AsString().trimmed(),
                      propria.FieldByName(QStringLiteral("CODLOTE")).AsString().trimmed(),
                      propria.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), data("DT_FABRICACAO"),
                      data("DT_VALIDADE")});
    propria.Close();
    return lotes;
}

// The invoice entry form's item rules (invoicing/entryform/items).
bool TLotemovbaixaDaoImpl::LoteReservadoNaPreVenda(const QString& CodEmpresa, const QString& Documento,
                                                   const QString& CodProd, const QString& CodLote)
{
    TSQLQuery q(Conexao());
    // Looks only at movements of type "55". The item is not part of the condition, so a
    // reservation made by any item of the document for this product and lot can match.
    q.SQL() << QStringLiteral(
        "SELECT QUANTRESERVADA FROM LOTEMOVBAIXA WHERE CODEMPRESA = :PCODEMPRESA AND TIPOMOV = '55'"
        " AND DOCUMENTO = :PDOCUMENTO AND CODPROD = :PCODPROD AND CODLOTE = :PCODLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PCODLOTE")).SetAsString(CodLote);
    q.Open();
    // A row alone is not enough. One turned into a forecast by ExcluirReservasPedido still exists
    // with 0 reserved and counts as not reserved.
    const bool reservado = !q.Eof() && q.Fields(0).AsFloat() > 0;
    q.Close();
    return reservado;
}

void TLotemovbaixaDaoImpl::ExcluiDoDocumentoProduto(const QString& CodEmpresa, const QString& TipoMov,
                                                    const QString& Documento, const QString& CodProd)
{
    // Neither item nor lot is in the condition, so the product loses its movements across all
    // items of the document; ExcluirItem is the narrower choice. The caller is not told whether
    // any row was removed.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM LOTEMOVBAIXA WHERE CODEMPRESA = :E AND TIPOMOV = :T "
                                   "AND DOCUMENTO = :D AND CODPROD = :P"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoMov},
                     {QStringLiteral("D"), Documento}, {QStringLiteral("P"), CodProd}});
}
