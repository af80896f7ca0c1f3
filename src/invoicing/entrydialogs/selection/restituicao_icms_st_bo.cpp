/*
 * Finds the purchase-return invoices of a branch and the entry invoices they gave back, and turns
 * the marked entries into restitution records held in memory. A search builds one bound condition
 * from the filters and a reload builds one from the key of a stored document; either condition is
 * run through a pair of queries that fill the two lists. The lists are linked by return number and
 * series, so they have to be replaced together. Marking changes the entry list in place, and
 * confirming reads the marks and hands a new collection to the caller. The date and filter checks
 * work on the texts given to them and leave the lists alone.
 */
#include "invoicing/entrydialogs/selection/restituicao_icms_st_bo.h"

#include "core/datas/date_util.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entrydialogs/selection/consultas_restituicao_icms_st.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev.h"
#include "model/impostos/ressarcimento/restituicaoicmsstentdev.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/faturamento/cdoperc.h"

using namespace Qt::Literals::StringLiterals;

namespace restituicaoSt {

// Both bounds are complete dates, so a field filled with them no longer counts as blank in vazia
// and PesquisaNotas applies its BETWEEN with them.
const QString kIniPadrao = u"01/01/1901"_s;
const QString kFimPadrao = u"01/01/2999"_s;

// Slashes and underscores are dropped before trimming, so an unfilled edit mask counts as blank:
// "__/__/____" and "  /  /    " both come out empty, while "1_/__/____" leaves "1" and counts as
// filled.
bool vazia(const QString& Data)
{
    QString s = Data;
    s.remove(u'/').remove(u'_');
    return s.trimmed().isEmpty();
}

// Trimming here lets EntradasDe pair the two lists by plain equality even when a column comes back
// padded with spaces.
QString texto(TSQLQuery& Q, const char* Campo) { return Q.FieldByName(QLatin1String(Campo)).AsString().trimmed(); }

// The rows of the two queries, whichever mode built them.
QList<TRestituicaoICMSSTBO::TNotaDevolucao> devolucoesDe(TSQLQuery& Q)
{
    QList<TRestituicaoICMSSTBO::TNotaDevolucao> r;
    // The query arrives opened on its first row, so Eof is tested before reading and an empty
    // result gives an empty list. The braces fill the struct by position: a field added to
    // TNotaDevolucao needs its column in the same place here.
    for (; !Q.Eof(); Q.Next())
        r.append({texto(Q, "CODEMPRESA"), texto(Q, "NUMNFDEVOLUCAO"), texto(Q, "SERIENFDEVOLUCAO"),
                  texto(Q, "CODCLIENTE"), texto(Q, "NOME"), texto(Q, "CHAVEACESSO")});
    return r;
}

QList<TRestituicaoICMSSTBO::TNotaEntrada> entradasDe(TSQLQuery& Q)
{
    QList<TRestituicaoICMSSTBO::TNotaEntrada> r;
    // Filled by position as well, with the mark first. MARCAR is read from the query itself, which
    // lets one reader serve both a search, whose rows come unmarked, and a reload, whose rows come
    // marked.
    for (; !Q.Eof(); Q.Next())
        r.append({Q.FieldByName(u"MARCAR"_s).AsInteger(), texto(Q, "CODEMPRESA"), texto(Q, "NUMNFDEVOLUCAO"),
                  texto(Q, "SERIENFDEVOLUCAO"), texto(Q, "NUMNFENTRADA"), texto(Q, "CODFORNECNFENTRADA"),
                  texto(Q, "NOMEFORNECEDOR"), texto(Q, "CHAVEACESSO"), texto(Q, "CGCCPFENTRADA")});
    return r;
}

// One of the query class's reads, opened on a condition.
using LeituraRestituicao = void (TConsultasRestituicaoICMSST::*)(TSQLQuery&, const TCondicaoSQL&);

// The rows that read gives on the condition, as Ler takes them.
template <class Leitor>
auto lidas(TSQLConnection* Conexao, LeituraRestituicao Leitura, const TCondicaoSQL& Condicao, Leitor Ler)
{
    // The query exists only during this call, so Ler has to return data copied out of it, as the
    // two readers do by building lists of strings.
    TConsultasRestituicaoICMSST consultas(Conexao);
    TSQLQuery q(Conexao);
    (consultas.*Leitura)(q, Condicao);
    return Ler(q);
}

}  // namespace restituicaoSt

using namespace restituicaoSt;

// The connection is kept as a plain pointer and not deleted here, so it has to outlive this
// object.
TRestituicaoICMSSTBO::TRestituicaoICMSSTBO(TSQLConnection* Conexao, QString CodEmpresa)
    : conexao_(Conexao), codEmpresa_(std::move(CodEmpresa))
{
}

// The check of one date of the period, Inicial naming which: a blank
// date takes its far bound and fails silently; a refusal names the field
// to clear and focus.
TRestituicaoICMSSTBO::TChecagem TRestituicaoICMSSTBO::validaData(bool Inicial, QString& DataIni,
                                                                 QString& DataFim) const
{
    // This is a reference to the caller's text: completing the date or putting in the far bound
    // writes the field back directly.
    QString& data = Inicial ? DataIni : DataFim;
    const QString& outra = Inicial ? DataFim : DataIni;
    if (vazia(data)) {
        data = Inicial ? kIniPadrao : kFimPadrao;
        return {false, {}, Campo::Nenhum};
    }
    const QString rotulo = Inicial ? u"Data inicial"_s : u"Data final"_s;
    // The date helpers report through exceptions. Throwing for a date that is still empty after
    // completion puts that case on the same path, so the catch below builds each refusal that
    // carries a message.
    try {
        data = TDateUtil::CompletarDataHoje(data);
        if (data.trimmed().isEmpty())
            throw Exception(rotulo + u" inválida."_s);
        TDateUtil::ValidarData(data, rotulo);
        // With the other end blank there is no period to compare, and the date is only checked by
        // itself.
        if (!vazia(outra)) {
            if (Inicial)
                TDateUtil::ValidarPeriodo(DataIni, DataFim, u"Data inicial"_s, u"data final"_s, u"Ini"_s, true);
            else
                TDateUtil::ValidarPeriodo(DataIni, DataFim, u"data inicial"_s, u"Data final"_s, u"Fim"_s, true);
        }
    } catch (const std::exception& e) {
        const QString m = MensagemDe(e);
        // The field to clear is worked out from the message. While the initial date is checked, a
        // text containing "final inválida" blames the other end, so the final date is cleared.
        // While the final date is checked, the initial field is named only when it is blank.
        // Rewording the helpers' messages would change which field gets the focus.
        const Campo limpar = Inicial ? (m.contains(u"final inválida"_s) ? Campo::DataFim : Campo::DataIni)
                                     : (vazia(DataIni) ? Campo::DataIni : Campo::DataFim);
        return {false, m + u"\r"_s, limpar};
    }
    return {};
}

TRestituicaoICMSSTBO::TChecagem TRestituicaoICMSSTBO::ValidaDataIni(QString& DataIni, const QString& DataFim) const
{
    // validaData takes both ends by writable reference; the copy keeps the caller's other date
    // unchanged whatever happens to it there.
    QString fim = DataFim;
    return validaData(true, DataIni, fim);
}

TRestituicaoICMSSTBO::TChecagem TRestituicaoICMSSTBO::ValidaDataFim(const QString& DataIni, QString& DataFim) const
{
    QString ini = DataIni;
    return validaData(false, ini, DataFim);
}

bool TRestituicaoICMSSTBO::FiltrosSuficientes(const TFiltros& Filtros)
{
    if (!Filtros.CodCliente.trimmed().isEmpty())
        return true;
    // A number without its series, or a series without its number, counts as no filter.
    // PesquisaNotas applies the same rule and ignores an incomplete pair.
    if (!Filtros.NumNF.trimmed().isEmpty() && !Filtros.Serie.trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarInformacao(u"Utilize os filtros de cliente ou número e série para realizar a pesquisa!"_s);
    return false;
}

std::optional<QString> TRestituicaoICMSSTBO::NomeCliente(const QString& CodCliente) const
{
    const QVariant nome = TClienteDao(conexao_).RetornaCampo(
        TCondicaoSQL(u"CODCLIENTE = :CODCLIENTE"_s,
                     {{u"CODCLIENTE"_s, FPreenche(CodCliente.trimmed(), u"0"_s, 8, true)}}),
        u"NOME"_s);
    // Only an invalid variant means that there is no such customer; an empty name is still
    // returned as a value.
    if (!nome.isValid())
        return std::nullopt;
    return nome.toString();
}

void TRestituicaoICMSSTBO::PesquisaNotas(const TFiltros& Filtros)
{
    // Text and parameters grow side by side: each piece of SQL is added in the same branch as its
    // values, so a filter left out leaves neither behind.
    TCondicaoSQL c;
    // Only the purchase returns: the invoice's operation returns to a
    // supplier.
    const QString devolucaoCompra =
        u"NFSAIDC.CODOPER IN "_s
        + ListaEmParametros(u"OPER"_s, TCdopercDaoImpl(conexao_).Codigos(TCondicaoSQL(u"COALESCE(DEVCMP, 'N') = 'S'"_s)), c);
    QString e = u"   AND NFSAIDC.CODEMPRESA = :CODEMPRESA"_s;
    c.Parametros.append({u"CODEMPRESA"_s, codEmpresa_});
    // Both ends are required; if one is blank the search runs with no period at all.
    if (!vazia(Filtros.DataIni) && !vazia(Filtros.DataFim)) {
        e += u"\n   AND NFSAIDC.DT_EMISSAO BETWEEN :DATAINI AND :DATAFIM"_s;
        c.Parametros.append({u"DATAINI"_s, conversaoTexto::converterData(Filtros.DataIni).startOfDay()});
        c.Parametros.append({u"DATAFIM"_s, conversaoTexto::converterData(Filtros.DataFim).startOfDay()});
    }
    if (!Filtros.CodCliente.trimmed().isEmpty()) {
        e += u"\n   AND NFSAIDC.CODCLIENTE = :CODCLIENTE"_s;
        c.Parametros.append({u"CODCLIENTE"_s, FPreenche(Filtros.CodCliente.trimmed(), u"0"_s, 8, true)});
    }
    if (!Filtros.NumNF.trimmed().isEmpty() && !Filtros.Serie.trimmed().isEmpty()) {
        e += u"\n   AND NFSAIDC.NUMNF = :NUMNF\n   AND NFSAIDC.SERIE = :SERIE"_s;
        // Number and series are compared by equality, so the typed texts are padded to fixed
        // widths of eight and two characters first.
        c.Parametros.append({u"NUMNF"_s, FPreenche(Filtros.NumNF.trimmed(), u"0"_s, 8, true)});
        c.Parametros.append({u"SERIE"_s, FPreenche(Filtros.Serie.trimmed(), u"0"_s, 2, true)});
    }
    // Cleared before the first query, so that a failing read cannot leave new return invoices
    // beside the entries of an earlier search.
    Limpa();
    // The operation list opens the condition and e, which begins with AND, continues it, so the
    // two cannot change places. The same condition goes to both queries.
    c.Texto = devolucaoCompra + u"\n"_s + e;
    devolucoes_ = lidas(conexao_, &TConsultasRestituicaoICMSST::AbreDevolucoesDeCompra, c, devolucoesDe);
    entradas_ = lidas(conexao_, &TConsultasRestituicaoICMSST::AbreEntradasDevolvidas, c, entradasDe);
}

void TRestituicaoICMSSTBO::Recarrega(const TRestituicaoicmsstdev& Primeira)
{
    // This condition carries its own WHERE, unlike the one in PesquisaNotas, so the two pairs of
    // reads cannot be swapped.
    const TCondicaoSQL c(u" WHERE RESTITUICAOICMSSTDEV.CODEMPRESA = :CODEMPRESA\n"
                         "   AND RESTITUICAOICMSSTDEV.CODPEDIDO  = :CODPEDIDO\n"
                         "   AND RESTITUICAOICMSSTDEV.TIPOPEDIDO = :TIPOPEDIDO"_s,
                         {{u"CODEMPRESA"_s, Primeira.GetCodempresa()},
                          {u"CODPEDIDO"_s, Primeira.GetCodpedido()},
                          {u"TIPOPEDIDO"_s, Primeira.GetTipopedido()}});
    Limpa();
    devolucoes_ = lidas(conexao_, &TConsultasRestituicaoICMSST::AbreDevolucoesRestituidas, c, devolucoesDe);
    entradas_ = lidas(conexao_, &TConsultasRestituicaoICMSST::AbreEntradasRestituidas, c, entradasDe);
}

void TRestituicaoICMSSTBO::Limpa()
{
    devolucoes_.clear();
    entradas_.clear();
}

QList<int> TRestituicaoICMSSTBO::EntradasDe(int Devolucao) const
{
    QList<int> r;
    // An index outside the list, such as the -1 of a grid with no current row, gives an empty
    // list.
    if (Devolucao < 0 || Devolucao >= devolucoes_.size())
        return r;
    const TNotaDevolucao& d = devolucoes_[Devolucao];
    // The branch can be left out of the match because both loads filter on a single one.
    for (int i = 0; i < entradas_.size(); ++i)
        if (entradas_[i].NumNFDevolucao == d.NumNFDevolucao && entradas_[i].SerieNFDevolucao == d.SerieNFDevolucao)
            r.append(i);
    return r;
}

void TRestituicaoICMSSTBO::AlternaMarca(int Entrada)
{
    if (Entrada < 0 || Entrada >= entradas_.size())
        return;
    int& m = entradas_[Entrada].Marcar;
    // Any value other than 1 becomes 1, so a row is either marked with 1 or not marked.
    m = m == 1 ? 0 : 1;
}

TRestituicaoICMSSTBO::Recusa TRestituicaoICMSSTBO::Confirma(double Valor, int DevolucaoAtual,
                                                            std::unique_ptr<TColRestituicaoicmsstdev>& Lista,
                                                            QString& CodCliente) const
{
    // While one of the three checks refuses, Lista and CodCliente stay as the caller passed them.
    if (devolucoes_.isEmpty() || entradas_.isEmpty())
        return Recusa::SemNotas;
    // The negated comparison also refuses NaN, which a test for Valor <= 0 would let through.
    if (!(Valor > 0))
        return Recusa::ValorZero;
    if (std::none_of(entradas_.cbegin(), entradas_.cend(), [](const TNotaEntrada& e) { return e.Marcar == 1; }))
        return Recusa::SemMarcadas;
    // An index out of range falls back to the first row, which exists because an empty list was
    // refused above. It only decides whose customer is returned; the records are built from every
    // return row.
    const int atual = DevolucaoAtual >= 0 && DevolucaoAtual < devolucoes_.size() ? DevolucaoAtual : 0;
    CodCliente = devolucoes_[atual].CodCliente;
    auto lista = std::make_unique<TColRestituicaoicmsstdev>();
    for (int d = 0; d < devolucoes_.size(); ++d) {
        const TNotaDevolucao& nota = devolucoes_[d];
        auto r = std::make_unique<TRestituicaoicmsstdev>();
        r->SetCodempresa(nota.CodEmpresa);
        r->SetNumnfdevolucao(nota.NumNFDevolucao);
        r->SetSerienfdevolucao(nota.SerieNFDevolucao);
        r->SetChavenfedevolucao(nota.ChaveAcesso);
        for (int i : EntradasDe(d)) {
            const TNotaEntrada& en = entradas_[i];
            if (en.Marcar != 1)
                continue;
            auto l = std::make_unique<TRestituicaoicmsstentdev>();
            l->SetCodempresa(en.CodEmpresa);
            l->SetNumnfdevolucao(en.NumNFDevolucao);
            l->SetSerienfdevolucao(en.SerieNFDevolucao);
            l->SetNumnfentrada(en.NumNFEntrada);
            l->SetCodfornecnfentrada(en.CodFornecNFEntrada);
            l->SetChavenfeentrada(en.ChaveAcesso);
            l->SetCgccpfentrada(en.CgcCpfEntrada);
            r->GetEntradas()->Add(std::move(l));
        }
        // Three return invoices with 2, 0 and 1 marked entries give two records, holding two and
        // one entries; the record of the second invoice is destroyed without being added.
        if (r->GetEntradas()->Count() > 0)
            lista->Add(std::move(r));
    }
    // Handed over only when complete: an exception while building leaves the caller's previous
    // collection in place, although CodCliente has been written by then.
    Lista = std::move(lista);
    return Recusa::Nenhuma;
}

QString TRestituicaoICMSSTBO::MensagemRecusa(Recusa Motivo)
{
    switch (Motivo) {
    case Recusa::SemNotas:
        return u"Não foram encontradas notas fiscais para os filtros indicados.\r"_s;
    case Recusa::ValorZero:
        return u"O valor a ser restituído deve ser maior que zero.\r"_s;
    case Recusa::SemMarcadas:
        return u"Deve ser selecionada pelo menos uma nota para ser restituída.\r"_s;
    case Recusa::Nenhuma:
        break;
    }
    return {};
}
