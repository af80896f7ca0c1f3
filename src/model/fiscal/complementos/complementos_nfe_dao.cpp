/*
 * Stores and reads the data that complements fiscal notes: item details per note and product, the
 * rural producer's counter-note, the ICMS ST apuration, and the country table. Item rows are found
 * by branch, note number and series; the counter-note and the apuration are mostly found by the
 * key of their order, built in one helper. Saving an apuration also rewrites the total of its note
 * through TNfsaidcDao, after the row itself is written. Nothing here starts or ends a transaction,
 * so the caller must keep such paired writes together.
 */
#include "model/fiscal/complementos/complementos_nfe_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pedidos/falha_dao.h"

namespace {

// Takes the order type before the order code, while the TNotaProdutoRuralDao methods receive them
// the other way round. All three are QString, so a swapped call compiles and simply finds no row
// or the wrong one.
TCondicaoSQL chavePedidoComplemento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                         {QStringLiteral("CODPEDIDO"), CodPedido}});
}

}  // namespace

// The origin NF-e key is part of the row's key, so one product of a note may have several rows,
// one for each origin document.
TComplnfeiDao::TComplnfeiDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMPLNFEI"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNF"), QStringLiteral("SERIE"),
                  QStringLiteral("CODPROD"), QStringLiteral("CHAVENFEORIGEM")})
{
}

// Needs all five key values. Mind the argument order, which differs from the key: the origin key
// comes before the product, and the series is last.
std::unique_ptr<TComplnfei> TComplnfeiDao::RetornarComplnfei(const QString& CodEmpresa, const QString& NumNF,
                                                             const QString& ChaveNfeOrigem, const QString& CodProd,
                                                             const QString& Serie)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE "
                                                "AND CODPROD = :CODPROD AND CHAVENFEORIGEM = :CHAVENFEORIGEM"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("NUMNF"), NumNF},
                                  {QStringLiteral("SERIE"), Serie},
                                  {QStringLiteral("CODPROD"), CodProd},
                                  {QStringLiteral("CHAVENFEORIGEM"), ChaveNfeOrigem}}));
}

bool TComplnfeiDao::Inserir(const TComplnfei& Complnfei)
{
    try {
        InserirModelo(const_cast<TComplnfei*>(&Complnfei));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TComplnfeiDao", e);
    }
    return true;
}

bool TComplnfeiDao::Atualizar(const TComplnfei& Complnfei)
{
    try {
        AtualizarModelo(&Complnfei);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TComplnfeiDao", e);
    }
    return true;
}

// Filters on the note alone, not on the five-column key, so the rows of every product and origin
// document of that note go at once. The result is true even when there was nothing to delete.
bool TComplnfeiDao::Excluir(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    try {
        TComplnfei vazio;
        ExcluirModelo(&vazio, TCondicaoSQL(QStringLiteral("CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                                           {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                            {QStringLiteral("PNUMNF"), NumNF},
                                            {QStringLiteral("PSERIE"), Serie}}));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", "TComplnfeiDao", e);
    }
    return true;
}

TNotaProdutoRuralDao::TNotaProdutoRuralDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CONTRANOTAPRODUTOR"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODPEDIDO"), QStringLiteral("TIPOPEDIDO")})
{
}

bool TNotaProdutoRuralDao::Inserir(const TNotaProdutoRural& NotaProdutoRural)
{
    try {
        InserirModelo(const_cast<TNotaProdutoRural*>(&NotaProdutoRural));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TNotaProdutoRuralDao", e);
    }
    return true;
}

std::unique_ptr<TNotaProdutoRural> TNotaProdutoRuralDao::RetornarNotaProdutoRural(const QString& CodEmpresa,
                                                                                  const QString& CodPedido,
                                                                                  const QString& TipoPedido)
{
    return Primeiro(chavePedidoComplemento(CodEmpresa, TipoPedido, CodPedido));
}

// Unlike the other two Excluir methods here, this one reports whether a row was really deleted: a
// count of 0 gives false. No return follows the catch, so FalhaDeEscrita must not come back to
// this point.
bool TNotaProdutoRuralDao::Excluir(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido)
{
    try {
        TNotaProdutoRural vazio;
        return ExcluirModelo(&vazio, chavePedidoComplemento(CodEmpresa, TipoPedido, CodPedido)) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", "TNotaProdutoRuralDao", e);
    }
}

// The connection is also kept here as a TSQLConnection, the type handed on to TNfsaidcDao when the
// note's total is updated.
TNfsaidcapuracaoicmsstDAO::TNfsaidcapuracaoicmsstDAO(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFSAIDCAPURACAOICMSST"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO")}),
      conexao_(Conexao)
{
}

std::unique_ptr<TNfsaidcapuracaoicmsst> TNfsaidcapuracaoicmsstDAO::RetornarApuracao(const QString& CodEmpresa,
                                                                                    const QString& TipoPedido,
                                                                                    const QString& CodPedido)
{
    return Primeiro(chavePedidoComplemento(CodEmpresa, TipoPedido, CodPedido));
}

// With 100.00 of ICMS ST and 5.00 of FEM the note's total is set to 105.00. When the number or the
// series is blank there is no note to address, so the method returns without an error and the
// apuration row stands alone.
void TNfsaidcapuracaoicmsstDAO::atualizaTotalDaNota(const TNfsaidcapuracaoicmsst& Apuracao)
{
    // An apuration document is worth exactly the ICMS ST and FEM it settles.
    if (Apuracao.GetNumnf().trimmed().isEmpty() || Apuracao.GetSerie().trimmed().isEmpty())
        return;
    try {
        TNfsaidcDao(conexao_).AtualizaTotalNF(Apuracao.GetCodempresa(), Apuracao.GetNumnf(), Apuracao.GetSerie(),
                                              Apuracao.GetValoricmsst() + Apuracao.GetValorfem());
    } catch (const std::exception& e) {
        // By this time the apuration row has been written, and nothing here undoes it. The message
        // is worded apart from the write failures so that the user can tell which of the two steps
        // failed.
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar atualizar o total da NFSAIDC na"
                                       "TNfsaidcapuracaoicmsstDAO.\rMotivo: ")
                        + MensagemDe(e));
    }
}

bool TNfsaidcapuracaoicmsstDAO::Inserir(const TNfsaidcapuracaoicmsst& Apuracao)
{
    try {
        InserirModelo(const_cast<TNfsaidcapuracaoicmsst*>(&Apuracao));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TNfsaidcapuracaoicmsstDAO", e);
    }
    // Stands outside the try above, so a failure of the total keeps its own message and is not
    // reported as a failed insert.
    atualizaTotalDaNota(Apuracao);
    return true;
}

bool TNfsaidcapuracaoicmsstDAO::Atualizar(const TNfsaidcapuracaoicmsst& Apuracao)
{
    try {
        AtualizarModelo(&Apuracao);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TNfsaidcapuracaoicmsstDAO", e);
    }
    // Repeated on update because the ICMS ST or FEM values may have changed, and the note's total
    // has to follow them.
    atualizaTotalDaNota(Apuracao);
    return true;
}

// Removes the apuration of one order. True comes back whether or not a row matched, so it cannot
// be used to test that one existed.
bool TNfsaidcapuracaoicmsstDAO::Excluir(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    try {
        TNfsaidcapuracaoicmsst vazio;
        ExcluirModelo(&vazio, chavePedidoComplemento(CodEmpresa, TipoPedido, CodPedido));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", "TNfsaidcapuracaoicmsstDAO", e);
    }
    return true;
}

// Matches any country name containing "BRASIL" in upper or lower case and takes the first row the
// server returns. No ordering is set, so the table should hold a single such name for the answer
// to be definite. Without a match the code is empty.
QString TPaisesDao::RetornarCodigoBrasil()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Coalesce(Paises.Codpais,'') Pais From Paises  Where Upper(Paises.Nomepais) Like '%BRASIL%'");
    q.Open();
    const QString codigo = q.Eof() ? QString() : q.FieldByName(QStringLiteral("PAIS")).AsString();
    q.Close();
    return codigo;
}

// The query sets no order, so a caller that shows the list must sort it. Each pair is code, then
// name.
QList<QPair<QString, QString>> TPaisesDao::RetornarPaises()
{
    QList<QPair<QString, QString>> paises;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODPAIS, NOMEPAIS FROM PAISES");
    q.Open();
    for (; !q.Eof(); q.Next())
        paises << qMakePair(q.FieldByName(QStringLiteral("CODPAIS")).AsString(),
                            q.FieldByName(QStringLiteral("NOMEPAIS")).AsString());
    q.Close();
    return paises;
}


// Finds apurations by note instead of by order, and only those of order type '51'. Each pair is
// ICMS ST, then FEM, and the list is empty when no row matches.
QList<QPair<double, double>> TNfsaidcapuracaoicmsstDAO::RetornaValoresNota(const QString& CodEmpresa,
                                                                          const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT VALORICMSST, VALORFEM FROM NFSAIDCAPURACAOICMSST WHERE NUMNF = :N "
                              "AND SERIE = :S AND CODEMPRESA = :E AND TIPOPEDIDO = '51'");
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.Open();
    QList<QPair<double, double>> valores;
    // Reads by column position, so 0 and 1 below depend on the order of the SELECT list. A null
    // amount counts as 0, so a row with only ICMS ST still gives a usable pair.
    const auto v = [&q](int I) { return q.Fields(I).IsNull() ? 0.0 : q.Fields(I).AsFloat(); };
    for (; !q.Eof(); q.Next())
        valores.append({v(0), v(1)});
    q.Close();
    return valores;
}

// Returns one entry for each stored row, so a product with two origin documents appears twice; the
// rows are neither merged nor sorted.
QList<TImportacaoItemComplnfei> TComplnfeiDao::RetornaImportacaoItens(const QString& CodEmpresa, const QString& NumNF,
                                                                      const QString& Serie)
{
    TSQLQuery i(Conexao());
    i.SQL() << QStringLiteral("SELECT CODPROD, CODFABRIC, VLRBCII, VLRDESPADU, VLRII, VLRIOF, AFRMMITEM FROM COMPLNFEI "
                              "WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    i.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    i.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    i.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    i.Open();
    QList<TImportacaoItemComplnfei> itens;
    const auto texto = [&i](const char* C) { return i.FieldByName(QString::fromLatin1(C)).AsString().trimmed(); };
    const auto valor = [&i](const char* C) { return i.FieldByName(QString::fromLatin1(C)).AsFloat(); };
    // The values are matched to the struct by position. The last five are all doubles, so changing
    // their order here or in the struct would compile and silently mix up the amounts.
    for (; !i.Eof(); i.Next())
        itens.append({texto("CODPROD"), texto("CODFABRIC"), valor("VLRBCII"), valor("VLRDESPADU"), valor("VLRII"),
                      valor("VLRIOF"), valor("AFRMMITEM")});
    i.Close();
    return itens;
}

// Narrows the note to one product and gives an entry per origin document. For example, a product
// exported from two origin notes yields two entries, each with its own NF-e key and quantity.
QList<TExportacaoItemComplnfei> TComplnfeiDao::RetornaExportacaoItens(const QString& CodEmpresa, const QString& NumNF,
                                                                      const QString& Serie, const QString& CodProd)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT NRDRAWBACK, NRREGEXPORT, CHAVENFEORIGEM, QUANTEXPORT FROM COMPLNFEI "
                              "WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S AND CODPROD = :P");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.Open();
    QList<TExportacaoItemComplnfei> itens;
    // Trimmed so that blanks around the stored text do not end up in the document numbers and the
    // key. The quantity is read as a number and bypasses this helper.
    const auto texto = [&q](const char* C) { return q.FieldByName(QString::fromLatin1(C)).AsString().trimmed(); };
    for (; !q.Eof(); q.Next())
        itens.append({texto("NRDRAWBACK"), texto("NRREGEXPORT"), texto("CHAVENFEORIGEM"),
                      q.FieldByName(QStringLiteral("QUANTEXPORT")).AsFloat()});
    q.Close();
    return itens;
}

// Gives each origin key once, however many products of the note refer to it: three rows with keys
// A, A and B return two entries. Blank keys are not filtered out, so a caller must be ready for an
// empty entry.
QStringList TComplnfeiDao::RetornaChavesOrigem(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT DISTINCT CHAVENFEORIGEM FROM COMPLNFEI WHERE CODEMPRESA = :E "
                              "AND NUMNF = :N AND SERIE = :S");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.Open();
    QStringList chaves;
    for (; !q.Eof(); q.Next())
        chaves << q.FieldByName(QStringLiteral("CHAVENFEORIGEM")).AsString().trimmed();
    q.Close();
    return chaves;
}
