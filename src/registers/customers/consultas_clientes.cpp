/*
 * Builds and runs the reads behind the customer register: the search, the steps to the
 * neighbouring customer, the checks of typed codes, the lists to choose from, the overdue
 * documents and the links that matter to a deletion. Each call stands alone on the shared
 * connection and nothing is cached between calls. Results are mostly copied into plain values or
 * lists, while the two methods that receive a query leave it open for the caller. Where a read
 * fills an output parameter, false means that no row was found and the parameter keeps its old
 * value.
 */
#include "registers/customers/consultas_clientes.h"

#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "model/pagamentos/titulos/consultas_movimentos_receber.h"
#include "shell/pesquisa/paginador_pesquisa.h"
#include "shell/pesquisa/pesquisa_cliente.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace {

// Codes of this prefix are kept apart from the register's browsing.
const QString kForaDaNavegacao = u"CODCLIENTE NOT STARTING WITH 'F'"_s;

// The condition text and its value, one condition of the search.
void condicao(const QString& Texto, const QString& Parametro, const QVariant& Valor, TCondicaoSQL& Filtro)
{
    // The text is assigned, not added to, so a second call on the same filter would replace the
    // first condition while its parameter stayed in the list. It is meant for one condition per
    // search.
    Filtro.Texto = u"Where ("_s + Texto + u")\r"_s;
    Filtro.Parametros.append({Parametro, Valor});
}

}  // namespace

QString TConsultasClientes::TextoBasePesquisa(const QStringList& Campos)
{
    // The text ends in a line break, so a Where or an Order By can be put straight after it.
    if (Campos.isEmpty())
        return u"select CLIENTE.*\rfrom CLIENTE\r"_s;
    return FTextoPesquisaCliente(conexao_, u"CLIENTE"_s, Campos);
}

TCondicaoSQL TConsultasClientes::ConsultaPesquisa(const QString& Base, TTipoFiltroCliente Tipo, const QString& Texto)
{
    // The code breaks ties between equal names. VizinhoPorNome steps through customers in the same
    // order, name first and then code.
    const QString ordem = u"Order By CLIENTE.NOME, CLIENTE.CODCLIENTE"_s;
    // An empty search text lists every customer, whatever the filter type.
    if (Texto.isEmpty())
        return TCondicaoSQL(Base + ordem);
    if (Tipo == TTipoFiltroCliente::TelefoneCelular) {
        // The same four alternatives as the customer search dialog's, read
        // through the kept number endings when few customers hold them.
        const TCondicaoSQL filtro = pesquisaCliente::FFiltro(mpcTelefone, Texto, true);
        // The phone search returns its own finished query, so neither the Where below nor the
        // order text above is added to it here.
        return pesquisaCliente::FConsulta(conexao_, Base, filtro, mpcTelefone);
    }
    // The filter is built in one of two ways. Contendo and Email write a complete Where into
    // consulta; the types that match a beginning leave their condition in condicoes, to be wrapped
    // after the switch.
    TCondicaoSQL consulta;
    QStringList condicoes;
    switch (Tipo) {
    case TTipoFiltroCliente::Contendo:
        // SILVA becomes %SILVA%, which finds the text anywhere in the name and not just at its
        // start.
        condicao(u"CLIENTE.NOME LIKE :PNOME"_s, u"PNOME"_s, u"%"_s + Texto + u"%"_s, consulta);
        break;
    case TTipoFiltroCliente::Email:
        condicao(u"CLIENTE.EMAIL = :PEMAIL"_s, u"PEMAIL"_s, Texto, consulta);
        break;
    case TTipoFiltroCliente::NomeFantasia:
        PCondicaoIniciadaPor(u"CLIENTE.NOMEFANTASIA"_s, u"PNOMEFANTASIA"_s, Texto, condicoes, consulta);
        break;
    case TTipoFiltroCliente::CnpjCpf:
        PCondicaoIniciadaPor(u"CLIENTE.CGCCPF"_s, u"PCGCCPF"_s, Texto, condicoes, consulta);
        break;
    // A type without a case of its own searches by the beginning of the name.
    default:
        PCondicaoIniciadaPor(u"CLIENTE.NOME"_s, u"PNOME"_s, Texto, condicoes, consulta);
        break;
    }
    // The list is empty for Contendo and Email, whose Where is in place already; wrapping without
    // this test would read the first entry of an empty list.
    if (!condicoes.isEmpty())
        consulta.Texto = u"Where ("_s + condicoes.first() + u")\r"_s;
    consulta.Texto = Base + consulta.Texto + ordem;
    return consulta;
}

namespace {

// The lengths of the shown key's prefixes the previous customer is looked
// for under before the whole table: going down, no index serves the
// descending order, so the rows before the key are sorted; among the keys
// that share a prefix with the shown one they are few. The greatest key
// below the shown one that shares its prefix is the greatest below it of
// all (every key between the two shares that prefix), so the first window
// that answers gives the customer the whole table would.
QList<int> janelasAnterior(int Comprimento, const QList<int>& Tamanhos)
{
    // Sizes longer than the key and repeated sizes are dropped, and the given order is kept. For a
    // name of 4 letters the sizes 4, 8, 4, 1 give 4 and 1; for one of 11 letters, 11, 8, 4, 1 all
    // stay. An empty key gives no window, and the caller goes straight to the whole table.
    QList<int> r;
    for (int t : Tamanhos)
        if (t > 0 && t <= Comprimento && !r.contains(t))
            r << t;
    return r;
}

}  // namespace

QString TConsultasClientes::VizinhoPorNome(const QString& CodCliente, const QString& Nome, bool Proximo)
{
    // Names compare without their trailing blanks; the bounds on NOME let
    // the name index reach the neighbour at once.
    const QString nome = Nome.trimmed();
    // Name and code together mark the position in the list. With the name alone, customers who
    // share a name would be skipped or shown again and again.
    const db::ValoresSql valores{{u"NOME"_s, nome}, {u"CODCLIENTE"_s, CodCliente}};
    if (Proximo) {
        // The same name with a greater code first, then the greater names:
        // each a bound the name index answers at once.
        const QString mesmoNome =
            db::PrimeiroValor(conexao_,
                              u"SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE NOME = :NOME AND CODCLIENTE > :CODCLIENTE "
                              u"AND "_s + kForaDaNavegacao + u" ORDER BY NOME, CODCLIENTE"_s,
                              valores)
                .toString();
        // An empty text stands for no row: no customer of this name has a greater code, so the
        // search moves on to the greater names.
        if (!mesmoNome.isEmpty())
            return mesmoNome;
        return db::PrimeiroValor(conexao_,
                                 u"SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE NOME > :NOME AND "_s + kForaDaNavegacao
                                     + u" ORDER BY NOME, CODCLIENTE"_s,
                                 {{u"NOME"_s, nome}})
            .toString();
    }
    // From ANA with code 5 this accepts ANA with code 3 and ALICE with code 9, but not ANA with
    // code 7. The first bound is needed beside the bracket: without it BIA with code 2 would pass
    // on its smaller code alone.
    const QString anterior = u"SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE NOME <= :NOME AND (NOME < :NOME OR "
                             u"CODCLIENTE < :CODCLIENTE) AND "_s
                             + kForaDaNavegacao;
    const QString ordem = u" ORDER BY NOME DESC, CODCLIENTE DESC"_s;
    // The windows widen step by step: MARIA SILVA is tried as the full name, then MARIA SI, MARI
    // and M. The narrowest must come first, because the first window with an answer ends the
    // search.
    for (int tamanho : janelasAnterior(nome.size(), {static_cast<int>(nome.size()), 8, 4, 1})) {
        db::ValoresSql v = valores;
        // The prefix is added to a copy, since the last query below has no such parameter and uses
        // the plain list.
        v << qMakePair(u"PREFIXO"_s, QVariant(nome.left(tamanho)));
        const QString codigo =
            db::PrimeiroValor(conexao_, anterior + u" AND NOME STARTING WITH :PREFIXO"_s + ordem, v).toString();
        if (!codigo.isEmpty())
            return codigo;
    }
    // Reached when no earlier name shares even the first letter, as when stepping back from the
    // first name under M to the last one under L, or when the name is empty. An empty result means
    // the start of the list.
    return db::PrimeiroValor(conexao_, anterior + ordem, valores).toString();
}

QString TConsultasClientes::VizinhoPorCodigo(const QString& CodCliente, bool Proximo)
{
    const db::ValoresSql valores{{u"CODCLIENTE"_s, CodCliente}};
    // The code alone fixes the position here, so going up takes a single query.
    if (Proximo)
        return db::PrimeiroValor(conexao_,
                                 u"SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE CODCLIENTE > :CODCLIENTE AND "_s
                                     + kForaDaNavegacao + u" ORDER BY CODCLIENTE"_s,
                                 valores)
            .toString();
    const QString anterior =
        u"SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE CODCLIENTE < :CODCLIENTE AND "_s + kForaDaNavegacao;
    const QString ordem = u" ORDER BY CODCLIENTE DESC"_s;
    // Code 00001200 is tried under 000012, 0000 and 00. The first window holds nothing smaller,
    // and the second can find 00001199.
    for (int tamanho : janelasAnterior(CodCliente.size(), {6, 4, 2})) {
        db::ValoresSql v = valores;
        v << qMakePair(u"PREFIXO"_s, QVariant(CodCliente.left(tamanho)));
        const QString codigo =
            db::PrimeiroValor(conexao_, anterior + u" AND CODCLIENTE STARTING WITH :PREFIXO"_s + ordem, v).toString();
        if (!codigo.isEmpty())
            return codigo;
    }
    return db::PrimeiroValor(conexao_, anterior + ordem, valores).toString();
}

bool TConsultasClientes::DescricaoConta(const QString& ContaRedu, QString& Descricao)
{
    bool ok = false;
    // The reduced account is bound as an integer. A text that is not one, blank included, is
    // answered with false before the database is asked.
    const int conta = ContaRedu.trimmed().toInt(&ok);
    if (!ok)
        return false;
    const db::TLinhaLida linha(
        db::PrimeiraLinha(conexao_, u"SELECT DESCRICAO FROM CONTACT WHERE CONTAREDU = :CONTAREDU"_s,
                          {{u"CONTAREDU"_s, conta}}));
    if (linha.Vazia())
        return false;
    Descricao = linha.Texto("DESCRICAO");
    return true;
}

QList<TCodigoDescricao> TConsultasClientes::PrazosAtivos()
{
    QList<TCodigoDescricao> r;
    // IS DISTINCT FROM also keeps the terms whose DESATIVADO is NULL; a plain <> 'S' would drop
    // them, because a comparison with NULL is not true.
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_, u"SELECT CODPRAZO, DESCRICAO, DESATIVADO FROM CONDPAG WHERE DESATIVADO IS DISTINCT FROM 'S' "
                       u"ORDER BY DESCRICAO"_s)) {
        const db::TLinhaLida linha(l);
        r << TCodigoDescricao{linha.Texto("CODPRAZO"), linha.Texto("DESCRICAO"), linha.Texto("DESATIVADO")};
    }
    return r;
}

QList<TCodigoDescricao> TConsultasClientes::FormasPagamento()
{
    QList<TCodigoDescricao> r;
    // No order is asked for, so the caller must not rely on one. The third member stays empty, as
    // no deactivation mark is read here.
    for (const QVariantHash& l : db::TodasLinhas(conexao_, u"SELECT CODFORMA, DESCFORMA FROM FORPGTO"_s)) {
        const db::TLinhaLida linha(l);
        r << TCodigoDescricao{linha.Texto("CODFORMA"), linha.Texto("DESCFORMA"), {}};
    }
    return r;
}

void TConsultasClientes::AbreMovimentosReceber(TSQLQuery& Query, const QString& TipoDocto, const QString& CodDocto,
                                               const QString& CodCliente, const QString& TipoMov, const QString& Ordem)
{
    const TCondicaoSQL c = consultaMovimentosReceber({}, TipoDocto, CodDocto, CodCliente, TipoMov, Ordem);
    // The query is closed and emptied first, so the caller can pass one still open from an earlier
    // customer. It comes back open, and the caller keeps control of it.
    Query.Close();
    Query.SQL().clear();
    db::Abrir(Query, c.Texto, c.Parametros);
}

void TConsultasClientes::AbreComplemento(TSQLQuery& Query, const QString& CodCliente)
{
    // The same reset as in AbreMovimentosReceber, so one query object can follow the form from
    // customer to customer.
    Query.Close();
    Query.SQL().clear();
    db::Abrir(Query, u"SELECT * FROM COMPCLIE WHERE CODCLIENTE = :CODCLIENTE"_s, {{u"CODCLIENTE"_s, CodCliente}});
}

namespace {

// The two parts of the overdue query: the open documents (situations 1, 3
// and 5) by today, the others by their settlement (movement "04"). Colunas
// is the select list over the delay expression %1; Atraso the condition on
// it.
QString textoAtraso(const QString& Colunas, const QString& Atraso, const QString& CodEmpresa, const QString& CodCliente)
{
    // A blank company or customer means no restriction. These tests must match those in
    // valoresAtraso, otherwise the text would name a parameter that gets no value, or the reverse.
    QString restricoes;
    if (!CodEmpresa.trimmed().isEmpty())
        restricoes += u" AND dr.CodEmpresa = :CODEMPRESA"_s;
    if (!CodCliente.trimmed().isEmpty())
        restricoes += u" AND dr.CodCliente = :CODCLIENTE"_s;
    // Subtracting two timestamps gives days: due on the 10th and read on the 15th is 5. The cast
    // gives the parameter a type within the subtraction.
    const QString abertos = u"(CAST(:HOJE AS TIMESTAMP) - dr.Dt_Vencimento)"_s;
    // A settled document is measured up to its movement's date, so its delay no longer grows with
    // time.
    const QString pagos = u"(mr.Dt_Movimento - dr.Dt_Vencimento)"_s;
    // Each part gets its own delay expression in place of %1, on a copy of the select list because
    // replace changes the string it works on. In the second part the test for NULL is needed,
    // since NULL NOT IN (...) is not true and documents without a situation would be lost. UNION
    // also merges rows that come out identical.
    return u"SELECT "_s + QString(Colunas).replace(u"%1"_s, abertos)
           + u" FROM DOCUREC dr WHERE dr.Situacao IN ('1', '3', '5') AND "_s + abertos
           + Atraso + restricoes + u"\rUNION\rSELECT "_s + QString(Colunas).replace(u"%1"_s, pagos)
           + u" FROM DOCUREC dr JOIN MOVIREC mr ON mr.CodEmpresa = dr.CodEmpresa AND mr.TipoDocto = dr.TipoDocto "
             u"AND mr.CodDocto = dr.CodDocto AND mr.CodCliente = dr.CodCliente AND mr.TipoMov = '04' "
             u"WHERE (dr.Situacao IS NULL OR dr.Situacao NOT IN ('1', '3', '5')) AND "_s
           + pagos + Atraso + restricoes;
}

db::ValoresSql valoresAtraso(const QString& CodEmpresa, const QString& CodCliente)
{
    // Today is taken at midnight, so a due date stored without a time gives a whole number of
    // days.
    db::ValoresSql v{{u"HOJE"_s, QDateTime(relogio::hoje(), QTime(0, 0))}};
    if (!CodEmpresa.trimmed().isEmpty())
        v << qMakePair(u"CODEMPRESA"_s, QVariant(CodEmpresa));
    if (!CodCliente.trimmed().isEmpty())
        v << qMakePair(u"CODCLIENTE"_s, QVariant(CodCliente));
    return v;
}

}  // namespace

QList<TAtrasoCliente> TConsultasClientes::MaiorAtraso(const QString& CodEmpresa, const QString& CodCliente)
{
    // The condition leaves out documents due today or later. Each part of the union is an
    // aggregate without grouping and yields a row even when nothing is overdue, with a count of 0.
    // The list therefore holds up to two entries, open and settled documents apart, and they are
    // not added together here.
    const QString sql = textoAtraso(u"COUNT(dr.CodDocto) AS NumeroAtrasos, SUM(%1) AS TotalAtraso, "
                                    u"MAX(%1) AS MaiorAtraso"_s,
                                    u" > 0"_s, CodEmpresa, CodCliente);
    QList<TAtrasoCliente> r;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, valoresAtraso(CodEmpresa, CodCliente))) {
        const db::TLinhaLida linha(l);
        r << TAtrasoCliente{linha.Inteiro("NUMEROATRASOS"), linha.Real("TOTALATRASO"), linha.Real("MAIORATRASO")};
    }
    return r;
}

QList<TDocumentoAtraso> TConsultasClientes::DocumentosEmAtraso(const QString& CodEmpresa, const QString& CodCliente,
                                                               double Dias)
{
    // The delay is compared for equality, so Dias has to be the exact figure of the same
    // expression, such as a MaiorAtraso returned by the method above. A rounded value would miss a
    // delay that has a fraction of a day.
    const QString sql = textoAtraso(u"dr.TipoDocto, dr.CodDocto"_s, u" = :DIAS"_s, CodEmpresa, CodCliente);
    db::ValoresSql valores = valoresAtraso(CodEmpresa, CodCliente);
    valores << qMakePair(u"DIAS"_s, QVariant(Dias));
    QList<TDocumentoAtraso> r;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, valores)) {
        const db::TLinhaLida linha(l);
        r << TDocumentoAtraso{linha.Texto("TIPODOCTO"), linha.Texto("CODDOCTO")};
    }
    return r;
}

// --- The register's field checks ---------------------------------------------

bool TConsultasClientes::ClienteExiste(const QString& CodCliente)
{
    // The customer's ATIVO mark is not looked at: an inactive customer exists too.
    return !db::PrimeiraLinha(conexao_, u"SELECT 1 FROM CLIENTE WHERE CODCLIENTE = :COD"_s, {{u"COD"_s, CodCliente}})
                .isEmpty();
}

QList<QPair<QString, QString>> TConsultasClientes::ClientesPorTelefone(const QString& Digitos)
{
    QList<QPair<QString, QString>> r;
    // The digits may stand anywhere in the phone, so 3333 finds 1133334444. Matching only a part
    // leaves the closer comparison to the caller, which is why the phone is returned with the
    // code.
    for (const auto& linha : db::TodasLinhas(conexao_, u"SELECT CODCLIENTE,FONE FROM CLIENTE\rWHERE FONE LIKE :PFONE"_s,
                                             {{u"PFONE"_s, u"%"_s + Digitos + u"%"_s}}))
        r.append({db::TextoDaLinha(linha, u"CODCLIENTE"_s).trimmed(), db::TextoDaLinha(linha, u"FONE"_s).trimmed()});
    return r;
}

QList<TClienteDocumento> TConsultasClientes::OutrosClientesDoDocumento(const QString& Digitos,
                                                                       const QString& CodCliente)
{
    QList<TClienteDocumento> r;
    // The customer being edited is left out, so its own number is no duplicate. Inactive customers
    // are included, with their mark, for the caller to decide.
    for (const auto& linha : db::TodasLinhas(
             conexao_,
             u"SELECT CODCLIENTE, NOME, ATIVO FROM CLIENTE WHERE CGCCPF = :PCPFCGC AND CODCLIENTE <> :PCODCLIENTE "
             u"ORDER BY CODCLIENTE"_s,
             {{u"PCPFCGC"_s, Digitos}, {u"PCODCLIENTE"_s, CodCliente}}))
        r.append({db::TextoDaLinha(linha, u"CODCLIENTE"_s).trimmed(), db::TextoDaLinha(linha, u"NOME"_s).trimmed(),
                  db::TextoDaLinha(linha, u"ATIVO"_s).trimmed()});
    return r;
}

QStringList TConsultasClientes::CodigosDoDocumento(const QString& Digitos)
{
    QStringList r;
    // Unlike OutrosClientesDoDocumento, this leaves nobody out: the customer being edited appears
    // in the list as well.
    for (const auto& linha : db::TodasLinhas(
             conexao_, u"SELECT CODCLIENTE FROM CLIENTE WHERE CGCCPF = :PCPFCGC ORDER BY CODCLIENTE"_s,
             {{u"PCPFCGC"_s, Digitos}}))
        r << db::TextoDaLinha(linha, u"CODCLIENTE"_s).trimmed();
    return r;
}

QString TConsultasClientes::OperadoraDoPrefixo(const QString& Prefixo)
{
    if (Prefixo.isEmpty())
        return {};
    // An operator without an end prefix matches its one prefix only; with an end, both limits
    // count. For 91 to 94, the prefix 92 matches, and so do 91 and 94. The first alternative is
    // needed because BETWEEN with a NULL limit is never true. Should ranges overlap, the first row
    // the database gives decides.
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_,
        u"SELECT CODOPCEL FROM OPERADORASCEL\rWHERE (PREFIXOFIM IS NULL AND PREFIXO = :PREFIXO) OR\r"
        u"(:PREFIXO BETWEEN PREFIXO AND PREFIXOFIM)"_s,
        {{u"PREFIXO"_s, Prefixo}});
    return db::TextoDaLinha(linha, u"CODOPCEL"_s).trimmed();
}

bool TConsultasClientes::CodigoCadastrado(TCadastroRelacionado Cadastro, const QString& Codigo)
{
    // Sellers and sale types must also be active, while for the others it is enough to exist.
    // Every statement names its parameter COD, so the single call below serves them all. A new
    // member of the enumeration needs its own case, or the text stays empty.
    QString sql;
    switch (Cadastro) {
    case TCadastroRelacionado::Status:
        sql = u"SELECT 1 FROM CLASCLI WHERE CODCLASCLI = :COD"_s;
        break;
    case TCadastroRelacionado::Segmento:
        sql = u"SELECT 1 FROM CADSEGM WHERE CODSEGMENTO = :COD"_s;
        break;
    case TCadastroRelacionado::Vendedor:
        sql = u"SELECT 1 FROM VENDEND WHERE CODVENDEDOR = :COD AND ATIVO = 'S'"_s;
        break;
    case TCadastroRelacionado::Transportadora:
        sql = u"SELECT 1 FROM TRANSPT WHERE CODTRANSPT = :COD"_s;
        break;
    case TCadastroRelacionado::Rota:
        sql = u"SELECT 1 FROM ROTAS WHERE CODROTA = :COD"_s;
        break;
    case TCadastroRelacionado::TipoVenda:
        sql = u"SELECT 1 FROM TIPOVENDA WHERE CODTVENDA = :COD AND ATIVO = 1"_s;
        break;
    case TCadastroRelacionado::OperadoraCelular:
        sql = u"SELECT 1 FROM OPERADORASCEL WHERE CODOPCEL = :COD"_s;
        break;
    }
    return !db::PrimeiraLinha(conexao_, sql, {{u"COD"_s, Codigo}}).isEmpty();
}

bool TConsultasClientes::PrazoCadastrado(const QString& CodPrazo, bool SoAtivos)
{
    // A NULL mark counts as active. Without SoAtivos a deactivated term is accepted as well.
    const QString sql = SoAtivos ? u"SELECT 1 FROM CONDPAG WHERE CODPRAZO = :COD AND COALESCE(DESATIVADO, 'N') <> 'S'"_s
                                 : u"SELECT 1 FROM CONDPAG WHERE CODPRAZO = :COD"_s;
    return !db::PrimeiraLinha(conexao_, sql, {{u"COD"_s, CodPrazo}}).isEmpty();
}

bool TConsultasClientes::FaixaOperadora(const QString& CodOpCel, QString& Prefixo, QString& PrefixoFim)
{
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_, u"SELECT PREFIXO, PREFIXOFIM FROM OPERADORASCEL WHERE CODOPCEL = :COD"_s, {{u"COD"_s, CodOpCel}});
    // Tested before the parameters are touched, so an unknown operator leaves both prefixes as the
    // caller had them.
    if (linha.isEmpty())
        return false;
    Prefixo = db::TextoDaLinha(linha, u"PREFIXO"_s).trimmed();
    PrefixoFim = db::TextoDaLinha(linha, u"PREFIXOFIM"_s).trimmed();
    return true;
}

bool TConsultasClientes::Fornecedor(const QString& CodFornec, QString& CgcCpf, QString& Nome)
{
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_, u"SELECT CGCCPF, NOME FROM FORNECE WHERE (CODFORNEC = :PCODFORNEC)"_s,
        {{u"PCODFORNEC"_s, CodFornec}});
    if (linha.isEmpty())
        return false;
    // The number is passed on without the trim the name gets, so a caller comparing it should
    // allow for blanks at its ends.
    CgcCpf = db::TextoDaLinha(linha, u"CGCCPF"_s);
    Nome = db::TextoDaLinha(linha, u"NOME"_s).trimmed();
    return true;
}

bool TConsultasClientes::ClienteFornecedorAmarrados(const QString& CodCliente, const QString& CodFornec)
{
    // The tie is kept on the supplier's row, in FORNECE.CODCLIENTE. One customer can therefore be
    // named by several suppliers, and the question has to be asked for the pair.
    return !db::PrimeiraLinha(conexao_, u"SELECT 1 FROM FORNECE WHERE CODCLIENTE = :CLI AND CODFORNEC = :FORN"_s,
                              {{u"CLI"_s, CodCliente}, {u"FORN"_s, CodFornec}})
                .isEmpty();
}

bool TConsultasClientes::EstadoCadastrado(const QString& Estado)
{
    return !db::PrimeiraLinha(conexao_, u"SELECT 1 FROM ESTADOS WHERE ESTADO = :UF"_s, {{u"UF"_s, Estado}}).isEmpty();
}

QString TConsultasClientes::ClientePorNomeFantasia(const QString& NomeFantasia)
{
    // The name must match as a whole. If several customers share it, one of them is returned, with
    // no order to say which. The result is read as CODCLIENTE because the database turns unquoted
    // column names into upper case.
    return db::TextoDaLinha(db::PrimeiraLinha(conexao_,
                                              u"Select CodCliente,NomeFantasia\rFrom Cliente\r"
                                              u"Where NomeFantasia = :PNomeFantasia"_s,
                                              {{u"PNomeFantasia"_s, NomeFantasia}}),
                            u"CODCLIENTE"_s)
        .trimmed();
}

bool TConsultasClientes::UsuarioPodeDesativarCliente(const QString& Usuario, const QString& MarcadorAcessoTotal)
{
    // There are three ways to qualify, and each demands a manager: the full-access marker, a
    // module access of type 1, or type 2 together with level 3 on the CLIENTE option. UNION merges
    // equal counts, so 1, 1 and 0 add up to 1 and not 2. The sum is thus no true count, but it is
    // above zero exactly when one of the ways applies.
    const QString sql =
        u"SELECT SUM(TOTAL) AS TOTAL FROM ("
        u"SELECT COUNT(*) AS TOTAL FROM CADUSUA WHERE CADUSUA.USUARIO = :PUSUARIO AND CADUSUA.GERENTE = 'S' "
        u"AND CADUSUA.ALFA = :PMARCADOR "
        u"UNION "
        u"SELECT COUNT(*) AS TOTAL FROM CADUSUA INNER JOIN ACESSOMODULO ON ACESSOMODULO.USUARIO = CADUSUA.USUARIO "
        u"WHERE CADUSUA.USUARIO = :PUSUARIO AND CADUSUA.GERENTE = 'S' AND ACESSOMODULO.TIPOACESSO = 1 "
        u"UNION "
        u"SELECT COUNT(*) AS TOTAL FROM CADUSUA INNER JOIN ACESSOMODULO ON ACESSOMODULO.USUARIO = CADUSUA.USUARIO "
        u"INNER JOIN ACESSOS ON ACESSOS.USUARIO = CADUSUA.USUARIO AND ACESSOS.SISTEMAC = ACESSOMODULO.SISTEMAC "
        u"WHERE CADUSUA.USUARIO = :PUSUARIO AND CADUSUA.GERENTE = 'S' AND ACESSOMODULO.TIPOACESSO = 2 "
        u"AND ACESSOS.NIVELACESS = '3' AND ACESSOS.OPCAOMENU = 'CLIENTE')"_s;
    return db::InteiroDaLinha(db::PrimeiraLinha(conexao_, sql,
                                                {{u"PUSUARIO"_s, Usuario}, {u"PMARCADOR"_s, MarcadorAcessoTotal}}),
                              u"TOTAL"_s) > 0;
}

// --- Address, tax and rural-producer checks of the register ---

bool TConsultasClientes::CepCadastrado(const QString& Cep)
{
    return !db::TLinhaLida(db::PrimeiraLinha(conexao_, u"SELECT CEP FROM CEP WHERE CEP = :CEP"_s, {{u"CEP"_s, Cep}}))
                .Vazia();
}

bool TConsultasClientes::CidadeSemCodMunicipio(const QString& Codigo, int Tipo)
{
    // NULL and blank both count as a missing municipality code, so the two are tested together.
    const QString semCodigo = u"(CIDADES.CODMUNICIPIO IS NULL OR TRIM(CIDADES.CODMUNICIPIO) = '')"_s;
    QString sql;
    // Tipo tells what Codigo is: 1 a supplier and 2 a carrier, each checked through its city, and
    // any other value the city itself. True means that the city was found and lacks its
    // municipality code. An unknown code, or a supplier or carrier without a registered city,
    // gives false, as the join finds no row.
    switch (Tipo) {
    case 1:
        sql = u"SELECT FIRST 1 FORNECE.CODFORNEC FROM FORNECE JOIN CIDADES ON CIDADES.CODCIDADE = FORNECE.CODCIDADE "
              u"WHERE FORNECE.CODFORNEC = :CODIGO AND "_s
              + semCodigo;
        break;
    case 2:
        sql = u"SELECT FIRST 1 TRANSPT.CODTRANSPT FROM TRANSPT JOIN CIDADES ON CIDADES.CODCIDADE = TRANSPT.CODCIDADE "
              u"WHERE TRANSPT.CODTRANSPT = :CODIGO AND "_s
              + semCodigo;
        break;
    default:
        sql = u"SELECT FIRST 1 CIDADES.CODCIDADE FROM CIDADES WHERE CIDADES.CODCIDADE = :CODIGO AND "_s + semCodigo;
        break;
    }
    return !db::TLinhaLida(db::PrimeiraLinha(conexao_, sql, {{u"CODIGO"_s, Codigo}})).Vazia();
}


bool TConsultasClientes::NomeCidade(const QString& Codigo, const QString& Estado, QString& Nome)
{
    // Code and state must agree: a city that exists under another state is answered as not found.
    const db::TLinhaLida linha(db::PrimeiraLinha(
        conexao_, u"SELECT CIDADE FROM CIDADES WHERE CODCIDADE = :CODCIDADE AND ESTADO = :ESTADO"_s,
        {{u"CODCIDADE"_s, Codigo}, {u"ESTADO"_s, Estado}}));
    if (linha.Vazia())
        return false;
    Nome = linha.Texto("CIDADE");
    return true;
}

bool TConsultasClientes::VendedorAtivo(const QString& Codigo, QString& Nome)
{
    // An inactive seller gets the same answer as an unknown one, as in CodigoCadastrado.
    const db::TLinhaLida linha(db::PrimeiraLinha(
        conexao_, u"SELECT NOME FROM VENDEND WHERE CODVENDEDOR = :CODVENDEDOR AND ATIVO = 'S'"_s,
        {{u"CODVENDEDOR"_s, Codigo}}));
    if (linha.Vazia())
        return false;
    Nome = linha.Texto("NOME");
    return true;
}

TCondicaoSQL TConsultasClientes::CondicaoTPOPrevenda(bool MesmoEstado)
{
    // Only the condition is returned, so the caller has to put it after a select of its own. The
    // first digit of NOP is 5 within the state and 6 outside it. Characters 1 to 4 and 6 to 9 are
    // tested separately, so a NOP such as 5929/6929 is ruled out by either half.
    return TCondicaoSQL(u"WHERE SUBSTRING(NOP FROM 1 FOR 1) = :PRIMEIRO AND SUBSTRING(NOP FROM 1 FOR 4) <> '5929' "
                        u"AND SUBSTRING(NOP FROM 6 FOR 4) <> '6929' AND TPOPERACAO IN ('1', '2', '3', '4') "
                        u"AND ATIVO = 'S' AND DEVVENDA <> 'S' AND DEVCMP <> 'S'"_s,
                        {{u"PRIMEIRO"_s, MesmoEstado ? u"5"_s : u"6"_s}});
}

QList<TCodigoDescricao> TConsultasClientes::CaracteristicasTributarias()
{
    QList<TCodigoDescricao> r;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, u"SELECT COD_TRIBUTARIO, DESCRICAO FROM CADASTROTRIBUTARIO"_s)) {
        const db::TLinhaLida linha(l);
        r << TCodigoDescricao{linha.Texto("COD_TRIBUTARIO"), linha.Texto("DESCRICAO"), {}};
    }
    return r;
}

bool TConsultasClientes::PrazoExiste(const QString& CodPrazo, bool SoAtivo)
{
    QString sql = u"SELECT CODPRAZO FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"_s;
    // The same reading of DESATIVADO as in PrazoCadastrado, with NULL as active; a change to the
    // rule belongs in both.
    if (SoAtivo)
        sql += u" AND COALESCE(DESATIVADO, 'N') <> 'S'"_s;
    return !db::TLinhaLida(db::PrimeiraLinha(conexao_, sql, {{u"CODPRAZO"_s, CodPrazo}})).Vazia();
}

QList<TCodigoDescricao> TConsultasClientes::CidadesDoEstado(const QString& Estado)
{
    QList<TCodigoDescricao> r;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, u"SELECT CODCIDADE, CIDADE FROM CIDADES WHERE ESTADO = :ESTADO ORDER BY CIDADE"_s,
                         {{u"ESTADO"_s, Estado}})) {
        // The code comes first and the name second in each entry, sorted by name for display. An
        // unknown state gives an empty list.
        const db::TLinhaLida linha(l);
        r << TCodigoDescricao{linha.Texto("CODCIDADE"), linha.Texto("CIDADE"), {}};
    }
    return r;
}

// --- The customer's addresses ---

QList<TLinhaCep> TConsultasClientes::LinhasCep(const QString& Cep)
{
    QList<TLinhaCep> r;
    // One CEP can have several rows, so all of them are returned and the choice is left to the
    // caller. An unknown CEP gives an empty list.
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_, u"SELECT TIPOLOC, RUA, BAIRRO1, CIDADE, UF FROM CEP WHERE CEP = :CEP"_s, {{u"CEP"_s, Cep}})) {
        const db::TLinhaLida linha(l);
        r << TLinhaCep{linha.Texto("TIPOLOC"), linha.Texto("RUA"), linha.Texto("BAIRRO1"), linha.Texto("CIDADE"),
                       linha.Texto("UF")};
    }
    return r;
}

// --- The customer record ----------------------------------------------------

QHash<QString, QVariant> TConsultasClientes::ColunasDoComplemento(const QString& CodCliente)
{
    QHash<QString, QVariant> r;
    const QVariantHash linha = db::PrimeiraLinha(conexao_, u"Select * From CompClie\rWhere CodCliente = :PCodCliente"_s,
                                                 {{u"PCodCliente"_s, CodCliente}});
    // Keys are put in upper case so that a lookup does not depend on how the driver spells the
    // columns. A customer without a complement row gives an empty map.
    for (auto i = linha.cbegin(); i != linha.cend(); ++i)
        r.insert(i.key().toUpper(), i.value());
    return r;
}

int TConsultasClientes::FichasCadastrais(const QString& CgcCpf, const QString& CodCliente)
{
    // The table may be absent from a database. No columns means no table, and the answer is then 0
    // instead of an SQL error from the count below.
    if (conexao_->ColunasDaTabela(u"FICHACADASTRAL"_s).isEmpty())
        return 0;
    // The document number takes precedence, and the customer code is used only when the number is
    // empty. Either way one parameter, VALOR, carries the value.
    const bool porDocumento = !CgcCpf.isEmpty();
    const QString sql = porDocumento ? u"SELECT COUNT(*) AS QTDE FROM FICHACADASTRAL WHERE CGCCPFCLI = :VALOR"_s
                                     : u"SELECT COUNT(*) AS QTDE FROM FICHACADASTRAL WHERE CODCLIENTE = :VALOR"_s;
    const db::TLinhaLida linha(
        db::PrimeiraLinha(conexao_, sql, {{u"VALOR"_s, porDocumento ? CgcCpf : CodCliente}}));
    return linha.Inteiro("QTDE");
}

// --- Save and deletion of the register ---

QString TConsultasClientes::FornecedorVinculado(const QString& CodCliente)
{
    // With several suppliers tied to the customer only one is returned, in no set order; with none
    // the text is empty.
    return db::PrimeiroValor(conexao_, u"SELECT FIRST 1 CODFORNEC FROM FORNECE WHERE CODCLIENTE = :PCODCLIENTE"_s,
                             {{u"PCODCLIENTE"_s, CodCliente}})
        .toString()
        .trimmed();
}

QString TConsultasClientes::FornecedorDoDocumento(const QString& Digitos)
{
    // The number is compared exactly as given, so it has to be in the form the supplier register
    // stores.
    return db::PrimeiroValor(conexao_, u"SELECT FIRST 1 CODFORNEC FROM FORNECE WHERE FORNECE.CGCCPF = :CGCCPF"_s,
                             {{u"CGCCPF"_s, Digitos}})
        .toString()
        .trimmed();
}

bool TConsultasClientes::PossuiPedidos(const QString& CodCliente)
{
    // Orders marked X in FATURADO do not count. COALESCE keeps those with no mark at all among the
    // ones that do, since NULL <> 'X' would not be true.
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 PEDIDOC.CODPEDIDO FROM PEDIDOC WHERE (CODCLIENTE = :PCODCLIENTE) "
                           u"AND (COALESCE(PEDIDOC.FATURADO, 'N') <> 'X')"_s,
                           {{u"PCODCLIENTE"_s, CodCliente}});
}

bool TConsultasClientes::PossuiNotasSaida(const QString& CodCliente)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 NFSAIDC.CODPEDIDO FROM NFSAIDC WHERE NFSAIDC.CODCLIENTE = :PCODCLIENTE"_s,
                           {{u"PCODCLIENTE"_s, CodCliente}});
}

bool TConsultasClientes::PossuiMovimentosReceber(const QString& CodCliente)
{
    // Any receivable movement counts here, of whatever type or document.
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM MOVIREC WHERE (CODCLIENTE = :PCODCLIENTE)"_s,
                           {{u"PCODCLIENTE"_s, CodCliente}});
}

// --- Related registers and the customer-supplier tie -------------------------

QList<TLinhaRelacionado> TConsultasClientes::ListaRelacionado(TMembroRelacionado Membro)
{
    QString sql;
    // Each select renames its columns to CODIGO and DESCRICAO, so one loop can read them all.
    // Sellers and sale types are limited to active ones, the same rule CodigoCadastrado applies to
    // a typed code, so an entry picked from those lists also passes that check.
    switch (Membro) {
    case TMembroRelacionado::Status:
        sql = u"SELECT CODCLASCLI AS CODIGO, DESCRICAO FROM CLASCLI"_s;
        break;
    case TMembroRelacionado::Segmento:
        sql = u"SELECT CODSEGMENTO AS CODIGO, DESCRICAO FROM CADSEGM ORDER BY DESCRICAO"_s;
        break;
    case TMembroRelacionado::Vendedor:
        sql = u"SELECT CODVENDEDOR AS CODIGO, NOME AS DESCRICAO FROM VENDEND WHERE ATIVO = 'S' ORDER BY NOME"_s;
        break;
    case TMembroRelacionado::Transportadora:
        sql = u"SELECT CODTRANSPT AS CODIGO, NOME AS DESCRICAO FROM TRANSPT"_s;
        break;
    case TMembroRelacionado::Prazo:
        sql = u"SELECT CODPRAZO AS CODIGO, DESCRICAO FROM CONDPAG WHERE DESATIVADO = 'N' ORDER BY DESCRICAO"_s;
        break;
    case TMembroRelacionado::ContaContabil:
        sql = u"SELECT CONTAREDU AS CODIGO, DESCRICAO, CONTAANAL FROM CONTACT"_s;
        break;
    case TMembroRelacionado::Rota:
        sql = u"SELECT CODROTA AS CODIGO, NOMEROTA AS DESCRICAO FROM ROTAS ORDER BY NOMEROTA"_s;
        break;
    case TMembroRelacionado::TipoVenda:
        sql = u"SELECT CODTVENDA AS CODIGO, DESCRICAO FROM TIPOVENDA WHERE ATIVO = 1 ORDER BY DESCRICAO"_s;
        break;
    case TMembroRelacionado::OperadoraCelular:
        sql = u"SELECT CODOPCEL AS CODIGO, NOME AS DESCRICAO FROM OPERADORASCEL ORDER BY NOME"_s;
        break;
    case TMembroRelacionado::Fornecedor:
        // Suppliers are not listed: the method returns before any query, and the caller gets an
        // empty list.
        return {};
    }
    QList<TLinhaRelacionado> r;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql)) {
        const db::TLinhaLida linha(l);
        // CONTAANAL is asked for only in the account's select, so it is read only for that member;
        // the others get an empty text.
        r << TLinhaRelacionado{linha.Texto("CODIGO").trimmed(), linha.Texto("DESCRICAO").trimmed(),
                               Membro == TMembroRelacionado::ContaContabil ? linha.Texto("CONTAANAL").trimmed()
                                                                           : QString()};
    }
    return r;
}

bool TConsultasClientes::FornecedorTemDocumento(const QString& CodFornec, const QString& CgcCpf)
{
    // Both conditions sit in one query, so false does not tell whether the supplier is missing or
    // merely has another number.
    return db::ExisteLinha(conexao_, u"SELECT 1 FROM FORNECE WHERE CODFORNEC = :CODFORNEC AND CGCCPF = :CGCCPF"_s,
                           {{u"CODFORNEC"_s, CodFornec}, {u"CGCCPF"_s, CgcCpf}});
}

bool TConsultasClientes::ClienteTemFornecedor(const QString& CodCliente)
{
    // Any supplier naming this customer is enough; ClienteFornecedorAmarrados asks about one given
    // supplier.
    return db::ExisteLinha(conexao_, u"SELECT 1 FROM FORNECE WHERE CODCLIENTE = :CODCLIENTE"_s,
                           {{u"CODCLIENTE"_s, CodCliente}});
}

// --- The register's window ---

QList<TCodigoDescricao> TConsultasClientes::ContasContabeis()
{
    QList<TCodigoDescricao> r;
    // The account number follows the description in the order, so accounts with the same
    // description keep a steady place in the list.
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, u"SELECT CONTAREDU, DESCRICAO FROM CONTACT ORDER BY DESCRICAO, CONTAREDU"_s, {})) {
        const db::TLinhaLida linha(l);
        r << TCodigoDescricao{linha.Texto("CONTAREDU"), linha.Texto("DESCRICAO"), {}};
    }
    return r;
}
