/*
 * Gives the program one entry point to its parameter tables and decides how long a row that was
 * read is kept. Many Retorna methods answer from a shared, read-only slot filled on first use,
 * while Busca methods go to the DAO and give the caller an object of its own; several of these
 * reads also pass through TCacheExecucao. DAOs are created per call, normally on the connection
 * that Conexao() resolves. Many writing methods then clear or refill the slot of their table, and
 * some also drop its entries in the run cache.
 */
#include "params/parametros_bo.h"
#include "core/db/condicao_sql.h"
#include "params/faturamento/paranfews.h"

#include "core/db/cache_execucao.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/formato_br.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/consultas_parametros_catalogo.h"
#include "params/faturamento/consultas_parametros_campos_fat.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/parafatemp.h"
#include "params/faturamento/paramsped.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfce.h"
#include "params/faturamento/paranfe.h"
#include "params/dao_parametros.h"
#include "params/leitura_parametro_dao.h"
#include "params/faturamento/paranfse.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/financeiro/paraban.h"
#include "params/financeiro/paractb.h"
#include "params/financeiro/paracxa.h"
#include "params/financeiro/paramrem.h"
#include "params/financeiro/parapag.h"
#include "params/financeiro/pararec.h"
#include "params/gerais/camposhabilitadosusuario.h"
#include "params/gerais/camposobrigatorios.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paracmp.h"
#include "params/gerais/paralogin.h"
#include "params/gerais/parapesq.h"
#include "params/pdv/paramecf.h"
#include "params/pdv/paramfe.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paraecom.h"
#include "params/vendas/paramentrega.h"
#include "params/vendas/paramtrocas.h"
#include "params/vendas/dados_param_ecommerce_dao.h"
#include "params/vendas/param_ecommerce.h"
#include "params/vendas/paraecom_produto.h"
#include "params/vendas/paraorc.h"
#include "params/vendas/paraped.h"
#include "params/vendas/paratlm.h"
#include "params/vendas/paraweb.h"

#include <QTime>

// Named inside the anonymous namespace: the library is built in unity
// batches, where every file's anonymous namespace is one and the same.
namespace {
namespace fachadaParametros {

// Returned by reference so that getInstancia can fill the pointer and destruirInstancia can empty
// it. Being a function-local static, it is created on first use and does not depend on the
// start-up order of other files.
std::unique_ptr<TParametrosBO>& instanciaCompartilhada()
{
    static std::unique_ptr<TParametrosBO> instancia;
    return instancia;
}

// The registered source of connections, which may be an empty function; Conexao() tests it before
// calling.
const Registro<TParametrosBO::TFonteConexao>::Valor& conexaoPrograma()
{
    return Registro<TParametrosBO::TFonteConexao>::atual();
}

// Runs a loader's read; any failure comes back as the loader's message (the
// prefix ends in a carriage return) followed by the cause.
template <class F>
auto buscarComPrefixo(const QString& Prefixo, F&& Leitura) -> decltype(Leitura())
{
    // Only std::exception and what derives from it is caught. The cause survives as text, not as
    // its original type, so code further up cannot tell a database error from another failure.
    try {
        return Leitura();
    } catch (const std::exception& e) {
        throw Exception(Prefixo + MensagemDe(e));
    }
}

// A parameter row read by Ler on the connection once within a run's scope
// (kept under its table and connection, forgotten when the facade writes the
// table); each caller gets its own copy.
template <class M, class C, class F>
std::unique_ptr<M> lidaUmaVezNaExecucao(const QString& Prefixo, const QString& Tabela, C&& ConexaoDe, F&& Ler)
{
    return buscarComPrefixo(Prefixo, [&]() -> std::unique_ptr<M> {
        // The connection is asked for inside the guarded lambda, so having none is also reported
        // under the loader's prefix. The same pointer goes into the cache key and into Ler, which
        // keeps rows of two connections apart.
        TSQLConnection* conexao = ConexaoDe();
        const auto lido = TCacheExecucao::Obter<M>(
            Tabela + QLatin1Char('|') + QString::number(reinterpret_cast<quintptr>(conexao)),
            [&] { return std::shared_ptr<const M>(Ler(conexao)); });
        // The cached row is shared and const; the copy lets a caller change its object without
        // altering what later readers get. A null result, as when the table has no row, is passed
        // on as null.
        return lido ? std::make_unique<M>(*lido) : nullptr;
    });
}

// The value given to a key/value save as the text the conversions read:
// numbers with the decimal comma, dates "dd/mm/yyyy" (with the time when it
// is not midnight), truth values "True"/"False", nothing as empty text.
QString textoDoValor(const QVariant& Valor)
{
    if (Valor.isNull())
        return {};
    // typeId picks the written form by the type the caller put in the variant, not by the type
    // letter of the setting. Integers and strings reach the default branch, where 42 becomes "42".
    switch (Valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide the binary rounding of a double: 0.1 comes out as 0,1.
        // The thousands separator is removed afterwards, so 1234567.5 becomes 1234567,5 and not
        // 1.234.567,5.
        return formatoBR::locale()
            .toString(Valor.toDouble(), 'g', 15)
            .remove(formatoBR::locale().groupSeparator());
    case QMetaType::QDateTime: {
        const QDateTime d = Valor.toDateTime();
        // Midnight is written without a time, and converterDataHora reads a date without a time as
        // midnight, so the value survives the round trip.
        return d.time() == QTime(0, 0) ? formatoBR::data(d.date()) : formatoBR::dataHora(d);
    }
    case QMetaType::QDate:
        return formatoBR::data(Valor.toDate());
    case QMetaType::Bool:
        return Valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return Valor.toString();
    }
}

// A date with an optional time of day ("15/03/2024", "15/03/2024 10:30",
// "15/03/2024 10:30:15").
QDateTime converterDataHora(const QString& Texto)
{
    // Trimming first means that a space found later really separates a date from a time. For
    // "15/03/2024 10:30" the space is at index 10: the left part is the date, "10:30" fails the
    // H:m:s pattern and is then accepted by H:m.
    const QString t = Texto.trimmed();
    const qsizetype espaco = t.indexOf(QLatin1Char(' '));
    const auto dia = conversaoTexto::lerData(espaco < 0 ? t : t.left(espaco));
    QTime hora(0, 0);
    if (dia && espaco >= 0) {
        const QString h = t.mid(espaco + 1).trimmed();
        hora = QTime::fromString(h, QStringLiteral("H:m:s"));
        if (!hora.isValid())
            hora = QTime::fromString(h, QStringLiteral("H:m"));
    }
    // Both parts must be right. A time such as 25:00 fits neither pattern and stays invalid;
    // without a space the time keeps its initial midnight, which is valid.
    if (!dia || !hora.isValid())
        throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(Texto));
    return QDateTime(*dia, hora);
}

// Fills the one value column the (upper-cased) type letter names; every
// other column keeps its empty value. Conversion errors pass unchanged.
template <class Linha>
void preencherValor(Linha& L, const QVariant& Valor, bool DataComHora, bool MaiusculoBlob)
{
    const QString tipo = L.GetTipo();
    const QString texto = textoDoValor(Valor);
    // Text settings are upper-cased as a whole, so a truth value saved as S or C ends up as TRUE
    // or FALSE.
    if (tipo == QLatin1String("S"))
        L.SetCampoString(texto.toUpper());
    else if (tipo == QLatin1String("C"))
        L.SetCampoChar(texto.toUpper());
    else if (tipo == QLatin1String("D"))
        L.SetCampoDate(DataComHora ? converterDataHora(texto)
                                   : QDateTime(conversaoTexto::converterData(texto), QTime(0, 0)));
    else if (tipo == QLatin1String("F"))
        L.SetCampoFloat(conversaoTexto::converterReal(texto));
    else if (tipo == QLatin1String("I"))
        L.SetCampoInteger(conversaoTexto::converterInteiro(texto));
    else if (tipo == QLatin1String("B"))
        L.SetCampoBlob(MaiusculoBlob ? texto.toUpper() : texto);
}

// An installation table: loaded on first use and kept; a table without a row
// keeps nothing, so the next call looks again.
template <class M, class F>
std::shared_ptr<const M> manterNaInstancia(std::shared_ptr<const M>& Guardado, F&& Carregar)
{
    // The loader's unique_ptr becomes the shared one. Rows already handed out stay alive when the
    // slot is later reset: their holders go on seeing the old values until they call Retorna
    // again.
    if (!Guardado)
        Guardado = Carregar();
    return Guardado;
}

// A table per branch: the kept row answers while it is the branch's (codes
// compared exactly); otherwise the branch's row, whatever it is, takes the
// slot.
template <class M, class C, class F>
std::shared_ptr<const M> manterPorFilial(std::shared_ptr<const M>& Guardado, const QString& CodEmpresa,
                                         C&& CodigoDe, F&& Carregar)
{
    // There is one slot per table, not one per branch: asking for 001, 002 and 001 again reads
    // three times. A DAO that answers an unknown branch with an empty object leaves a code that
    // does not match, so that branch is read again on each call.
    if (!Guardado || CodigoDe(*Guardado) != CodEmpresa)
        Guardado = Carregar();
    return Guardado;
}

// These prefixes are used by the Busca methods, and some also by filialLogada, so that a failure
// reads the same whichever step raised it. The closing carriage return puts the cause on a line of
// its own.
const QString kFalhaParacad = QStringLiteral("Falha ao buscar paracad.\r");
const QString kFalhaParafat = QStringLiteral("Falha ao buscar parafat.\r");
const QString kFalhaParanf = QStringLiteral("Falha ao buscar paranf.\r");
const QString kFalhaParacmp = QStringLiteral("Falha ao buscar paracmp.\r");
const QString kFalhaParapag = QStringLiteral("Falha ao buscar parapag.\r");
const QString kFalhaParatlm = QStringLiteral("Falha ao buscar paratlm.\r");
const QString kFalhaParapesq = QStringLiteral("Falha ao buscar paraPesq.\r");
const QString kFalhaParapdv = QStringLiteral("Falha ao buscar parapdv.\r");
const QString kFalhaParactb = QStringLiteral("Falha ao buscar ParaCtb.\r");
const QString kFalhaPararec = QStringLiteral("Falha ao buscar pararec.\r");
const QString kFalhaParaban = QStringLiteral("Falha ao buscar ParaBan.\r");
const QString kFalhaParamentrega = QStringLiteral("Falha ao buscar paramentrega.\r");
const QString kFalhaPerfilImposto = QStringLiteral("Falha ao buscar configurações do Perfil de Imposto.\r");
const QString kFalhaParanfse = QStringLiteral("Falha ao buscar paraNfse.\r");
const QString kFalhaParamecf = QStringLiteral("Falha ao buscar ParamECF.\r");
const QString kFalhaParamdav = QStringLiteral("Falha ao buscar paramdav.\r");
const QString kFalhaParanfce = QStringLiteral("Falha ao buscar ParaNFCE.\r");
const QString kFalhaParanfe = QStringLiteral("Falha ao buscar paranfe.\r");
const QString kFalhaParamfe = QStringLiteral("Falha ao buscar paramfe.\r");
const QString kFalhaParafatemp = QStringLiteral("Falha ao buscar parafatemp.\r");
const QString kFalhaParaecom = QStringLiteral("Falha ao buscar paraecom.\r");
const QString kFalhaParamrem = QStringLiteral("Falha ao buscar paramrem.\r");
const QString kFalhaParamsped = QStringLiteral("Falha ao buscar paramsped.\r");
const QString kFalhaCamposObrigatorios = QStringLiteral("Falha ao buscar CamposObrigatorios.\r");
const QString kFalhaParaped = QStringLiteral("Falha ao buscar ParaPed.\r");
const QString kFalhaParacxa = QStringLiteral("Falha ao buscar ParaCxa.\r");
const QString kFalhaParaorc = QStringLiteral("Falha ao buscar ParaOrc.\r");
const QString kFalhaParaweb = QStringLiteral("Falha ao buscar ParaWeb.\r");
const QString kFalhaParalogin = QStringLiteral("Falha ao buscar ParaLogin.\r");

// The branch logged now, for the tables of the logged branch; without one,
// the session's failure with the table's prefix.
QString filialLogada(const QString& Prefixo)
{
    // Evaluated before manterPorFilial looks at the slot, so without a logged branch the call
    // fails even when a row is kept.
    return buscarComPrefixo(Prefixo, [] { return sessaoAtual::codigoFilial(); });
}

}  // namespace fachadaParametros
}  // namespace

// A null Conexao is allowed: Conexao() then looks up the program's connection at each use.
TParametrosBO::TParametrosBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

TParametrosBO::~TParametrosBO() = default;

// The connection is replaced on every call, not only when the instance is created, so the last
// caller's connection serves all holders of the pointer. The static keeps ownership: callers must
// not delete the pointer, nor use it after destruirInstancia.
TParametrosBO* TParametrosBO::getInstancia(TSQLConnection* Conexao)
{
    auto& instancia = fachadaParametros::instanciaCompartilhada();
    if (!instancia)
        instancia.reset(new TParametrosBO(Conexao));
    instancia->conexao_ = Conexao;
    return instancia.get();
}

// An instance apart from the shared one, owned by the caller and with slots of its own. A save
// made through it clears its own slots only, not those of getInstancia's object.
std::unique_ptr<TParametrosBO> TParametrosBO::NovaInstancia(TSQLConnection* Conexao)
{
    return std::unique_ptr<TParametrosBO>(new TParametrosBO(Conexao));
}

// Rows handed out earlier outlive the instance because they are shared pointers. The next
// getInstancia starts with empty slots.
void TParametrosBO::destruirInstancia()
{
    fachadaParametros::instanciaCompartilhada().reset();
}

// Nothing is read here: each slot is emptied and its table is loaded again when next asked for.
// The run cache is left alone. A new slot member has to be added to this list, or it survives the
// reload.
void TParametrosBO::RecarregaTodos()
{
    paraDiv_.reset();
    paracad_.reset();
    parafat_.reset();
    paranf_.reset();
    paracmp_.reset();
    parapag_.reset();
    paratlm_.reset();
    parapesq_.reset();
    parapdv_.reset();
    paractb_.reset();
    pararec_.reset();
    parabanco_.reset();
    paramentrega_.reset();
    paramtrocas_.reset();
    perfilImpostoConfig_.reset();
    paranfse_.reset();
    paramecf_.reset();
    paramdav_.reset();
    paranfce_.reset();
    paranfe_.reset();
    paramfe_.reset();
    parafatemp_.reset();
    paraecom_.reset();
}

// The object's own connection wins. The program's source is asked again at each call and its
// pointer is never stored, so a connection opened later is picked up. With neither, an Exception
// is thrown, so callers need no null test.
TSQLConnection* TParametrosBO::Conexao() const
{
    if (conexao_)
        return conexao_;
    const auto& fonte = fachadaParametros::conexaoPrograma();
    TSQLConnection* conexao = fonte ? fonte() : nullptr;
    if (!conexao)
        throw Exception(QStringLiteral("Conexão dos parâmetros não definida."));
    return conexao;
}

// --- Key/value rows ---------------------------------------------------------

QString TParametrosBO::RetornaCampo(const QString& Tabela, const QString& Campo, const TCondicaoSQL& Condicao)
{
    // Goes to the reading DAO without consulting the kept rows.
    return TLeituraParametroDao(Conexao()).ValorDaColuna(Tabela, Campo, Condicao);
}

// paraDiv_ is overwritten on each call and not consulted first, so it holds the last key asked,
// not an answer for the next one. The cache key takes the pointer first and Chave last: a percent
// sign inside Chave is then not expanded again.
std::shared_ptr<const TParaDiv> TParametrosBO::RetornaParaDiv(const QString& Chave)
{
    // Within a run's scope the row is read once per key.
    paraDiv_ = TCacheExecucao::Obter<TParaDiv>(
        QStringLiteral("PARADIV|%1|%2").arg(reinterpret_cast<quintptr>(Conexao())).arg(Chave),
        [&] { return std::shared_ptr<const TParaDiv>(BuscaParaDiv(Chave)); });
    return paraDiv_;
}

std::unique_ptr<TParaDiv> TParametrosBO::BuscaParaDiv(const QString& Chave)
{
    // Not null even for an unknown key, since TParaDivDao builds the object before it queries.
    return fachadaParametros::buscarComPrefixo(QStringLiteral("Falha ao buscar ParaDiv.\r"),
                            [&] { return TParaDivDao(Conexao()).Busca(Chave); });
}

TLinhaParaDivEmp TParametrosBO::RetornaParaDivEmp(const QString& CodEmpresa, const QString& Chave)
{
    // Branch settings have no slot here, so each call reads the table.
    return BuscaParaDivEmp(CodEmpresa, Chave);
}

TLinhaParaDivEmp TParametrosBO::BuscaParaDivEmp(const QString& CodEmpresa, const QString& Chave)
{
    return fachadaParametros::buscarComPrefixo(QStringLiteral("Falha ao buscar ParaDivEmp.\r"),
                            [&] { return TParaDivEmpDao(Conexao()).Busca(CodEmpresa, Chave); });
}

void TParametrosBO::GravaParaDiv(const QString& Chave, const QString& Tipo, const QVariant& Valor,
                                 TSQLConnection* Conexao)
{
    // The parameter hides the method of the same name, hence this->. Passing a connection lets the
    // save take part in a transaction already open on it, as GravaPerfilImpostoConfig does.
    TSQLConnection* conexao = Conexao ? Conexao : this->Conexao();
    TParaDiv linha;
    // Keys are stored in upper case, whereas BuscaParaDiv uses the key exactly as given, so a
    // reader does best to pass upper case.
    linha.SetId_Descricao(Chave.toUpper());
    linha.SetTipo(Tipo.toUpper());
    // Installation settings keep the time of day in a date and have their blob text upper-cased.
    fachadaParametros::preencherValor(linha, Valor, true, true);
    TParaDivDao(conexao).Grava(linha);
}

void TParametrosBO::GravaParaDivEmp(const QString& CodEmpresa, const QString& Chave, const QString& Tipo,
                                    const QVariant& Valor, const QString& Legenda, int UtilizaPainelRegras,
                                    TCustomConnection* Conexao, bool MaiusculoBlob)
{
    TCustomConnection* conexao = Conexao ? Conexao : this->Conexao();
    TParaDivEmp linha;
    linha.SetId_CodEmpresa(CodEmpresa.toUpper());
    linha.SetId_Descricao(Chave.toUpper());
    linha.SetTipo(Tipo.toUpper());
    linha.SetLegenda(Legenda);
    linha.SetUtiliza_Painel_Regras(UtilizaPainelRegras);
    // Here a date is converted as a plain day, without a time, and the caller decides whether the
    // blob text is upper-cased. Legenda, set above, is stored as typed.
    fachadaParametros::preencherValor(linha, Valor, false, MaiusculoBlob);
    TParaDivEmpDao(conexao).Grava(linha);
}

// --- Installation tables ----------------------------------------------------

std::shared_ptr<const TParacad> TParametrosBO::RetornaParacad()
{
    // The loader runs only while the slot is empty; the methods below follow the same pattern.
    return fachadaParametros::manterNaInstancia(paracad_, [this] { return BuscaParacad(); });
}

std::shared_ptr<const TParafat> TParametrosBO::RetornaParafat()
{
    return fachadaParametros::manterNaInstancia(parafat_, [this] { return BuscaParafat(); });
}

std::shared_ptr<const TParanf> TParametrosBO::RetornaParanf()
{
    return fachadaParametros::manterNaInstancia(paranf_, [this] { return BuscaParanf(); });
}

std::shared_ptr<const TParacmp> TParametrosBO::RetornaParacmp()
{
    return fachadaParametros::manterNaInstancia(paracmp_, [this] { return BuscaParacmp(); });
}

std::shared_ptr<const TParapag> TParametrosBO::RetornaParapag()
{
    return fachadaParametros::manterNaInstancia(parapag_, [this] { return BuscaParapag(); });
}

std::shared_ptr<const TParatlm> TParametrosBO::RetornaParatlm()
{
    return fachadaParametros::manterNaInstancia(paratlm_, [this] { return BuscaParatlm(); });
}

std::shared_ptr<const TParapesq> TParametrosBO::RetornaParapesq()
{
    return fachadaParametros::manterNaInstancia(parapesq_, [this] { return BuscaParapesq(); });
}

std::shared_ptr<const TParapdv> TParametrosBO::RetornaParapdv()
{
    return fachadaParametros::manterNaInstancia(parapdv_, [this] { return BuscaParapdv(); });
}

std::shared_ptr<const TParactb> TParametrosBO::RetornaParactb()
{
    return fachadaParametros::manterNaInstancia(paractb_, [this] { return BuscaParactb(); });
}

std::shared_ptr<const TPararec> TParametrosBO::RetornaPararec()
{
    return fachadaParametros::manterNaInstancia(pararec_, [this] { return BuscaPararec(); });
}

std::shared_ptr<const TParabanco> TParametrosBO::RetornaParabanco()
{
    return fachadaParametros::manterNaInstancia(parabanco_, [this] { return BuscaParabanco(); });
}

std::shared_ptr<const TParamentrega> TParametrosBO::RetornaParamentrega()
{
    return fachadaParametros::manterNaInstancia(paramentrega_, [this] { return BuscaParamentrega(); });
}

std::shared_ptr<const TParamtrocas> TParametrosBO::RetornaParamtrocas()
{
    // There is no Busca method for this table, so a failure arrives without a prefix.
    return fachadaParametros::manterNaInstancia(paramtrocas_, [this] { return TParamtrocasDao(Conexao()).Busca(); });
}

std::shared_ptr<const TPerfilimposto_config> TParametrosBO::RetornaPerfilImpostoConfig()
{
    // Because BuscaPerfilImpostoConfig never returns null, even an empty table fills the slot, and
    // later calls do not query again until it is cleared.
    return fachadaParametros::manterNaInstancia(perfilImpostoConfig_, [this] { return BuscaPerfilImpostoConfig(); });
}

std::unique_ptr<TParacad> TParametrosBO::BuscaParacad()
{
    // The DAO is created on the connection the helper passes in, not on a fresh Conexao(), so the
    // row read belongs to the connection named in the cache key.
    return fachadaParametros::lidaUmaVezNaExecucao<TParacad>(
        fachadaParametros::kFalhaParacad, QStringLiteral("PARACAD"), [this] { return Conexao(); },
        [](TSQLConnection* Cn) { return TParacadDao(Cn).Busca(); });
}

std::unique_ptr<TParafat> TParametrosBO::BuscaParafat()
{
    return fachadaParametros::lidaUmaVezNaExecucao<TParafat>(
        fachadaParametros::kFalhaParafat, QStringLiteral("PARAFAT"), [this] { return Conexao(); },
        [](TSQLConnection* Cn) { return TParafatDao(Cn).Busca(); });
}

std::unique_ptr<TParanf> TParametrosBO::BuscaParanf()
{
    // No run cache here: each call goes to the DAO, also within a run.
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParanf,
                                               [this] { return TParanfDao(Conexao()).Busca(); });
}

std::unique_ptr<TParacmp> TParametrosBO::BuscaParacmp()
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParacmp,
                                               [this] { return TParacmpDao(Conexao()).Busca(); });
}

std::unique_ptr<TParapag> TParametrosBO::BuscaParapag()
{
    return fachadaParametros::lidaUmaVezNaExecucao<TParapag>(
        fachadaParametros::kFalhaParapag, QStringLiteral("PARAPAG"), [this] { return Conexao(); },
        [](TSQLConnection* Cn) { return TParapagDao(Cn).Busca(); });
}

std::unique_ptr<TParatlm> TParametrosBO::BuscaParatlm()
{
    return fachadaParametros::lidaUmaVezNaExecucao<TParatlm>(
        fachadaParametros::kFalhaParatlm, QStringLiteral("PARATLM"), [this] { return Conexao(); },
        [](TSQLConnection* Cn) { return TParatlmDao(Cn).Busca(); });
}

std::unique_ptr<TParapesq> TParametrosBO::BuscaParapesq()
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParapesq,
                                               [this] { return TParapesqDao(Conexao()).Busca(); });
}

std::unique_ptr<TParapdv> TParametrosBO::BuscaParapdv()
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParapdv,
                                               [this] { return TParapdvDao(Conexao()).Busca(); });
}

std::unique_ptr<TParactb> TParametrosBO::BuscaParactb()
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParactb,
                                               [this] { return TParactbDao(Conexao()).Busca(); });
}

std::unique_ptr<TPararec> TParametrosBO::BuscaPararec()
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaPararec,
                                               [this] { return TPararecDao(Conexao()).Busca(); });
}

std::unique_ptr<TParabanco> TParametrosBO::BuscaParabanco()
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParaban,
                                               [this] { return TParabanDAO(Conexao()).Busca(); });
}

std::unique_ptr<TParamentrega> TParametrosBO::BuscaParamentrega()
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParamentrega,
                                               [this] { return TParamentregaDAO(Conexao()).Busca(); });
}

std::unique_ptr<TPerfilimposto_config> TParametrosBO::BuscaPerfilImpostoConfig()
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaPerfilImposto, [this] {
        auto config = TPerfilimposto_configDAO(Conexao()).Busca();
        // An empty table gives a configuration with default values. GravaPerfilImpostoConfig
        // therefore asks the DAO itself, not this method, whether a row exists.
        return config ? std::move(config) : std::make_unique<TPerfilimposto_config>();
    });
}

// --- Tables of the logged branch ----------------------------------------------

std::shared_ptr<const TParanfse> TParametrosBO::RetornaParanfse()
{
    // The branch comes from the session at each call, so after a change of logged branch the kept
    // row no longer matches and the new branch's row is loaded.
    return fachadaParametros::manterPorFilial(
        paranfse_, fachadaParametros::filialLogada(fachadaParametros::kFalhaParanfse),
        [](const TParanfse& M) { return M.GetCodempresa(); }, [this] { return BuscaParanfse(); });
}

std::shared_ptr<const TParamecf> TParametrosBO::RetornaParamecf()
{
    // When the branch has no PARAMECF row the loader gives null; the slot is then empty and the
    // next call queries again.
    return fachadaParametros::manterPorFilial(
        paramecf_, fachadaParametros::filialLogada(fachadaParametros::kFalhaParamecf),
        [](const TParamecf& M) { return M.GetCodempresa(); }, [this] { return BuscaParamecf(); });
}

std::unique_ptr<TParanfse> TParametrosBO::BuscaParanfse()
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParanfse,
                            [this] { return TParanfseDao(Conexao()).Busca(sessaoAtual::codigoFilial()); });
}

// Reads the branch given without touching the paranfse_ slot, which serves the logged branch.
std::unique_ptr<TParanfse> TParametrosBO::BuscaParanfse(const QString& CodEmpresa)
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParanfse,
                                               [&] { return TParanfseDao(Conexao()).Busca(CodEmpresa); });
}

std::unique_ptr<TParamecf> TParametrosBO::BuscaParamecf()
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParamecf,
                            [this] { return TParamecfDao(Conexao()).Busca(sessaoAtual::codigoFilial()); });
}

// --- Tables per branch given ----------------------------------------------------

std::shared_ptr<const TParamdav> TParametrosBO::RetornaParamdav(const QString& CodEmpresa)
{
    // The loader captures CodEmpresa by reference, which works because manterPorFilial runs it
    // before returning.
    return fachadaParametros::manterPorFilial(
        paramdav_, CodEmpresa, [](const TParamdav& M) { return M.GetCodempresa(); },
        [&] { return BuscaParamdav(CodEmpresa); });
}

std::shared_ptr<const TParanfce> TParametrosBO::RetornaParanfce(const QString& CodEmpresa)
{
    return fachadaParametros::manterPorFilial(
        paranfce_, CodEmpresa, [](const TParanfce& M) { return M.GetCodempresa(); },
        [&] { return BuscaParanfce(CodEmpresa); });
}

QString TParametrosBO::RetornaURLWebServiceNFe(const QString& UFWS, const QString& TipoWs, const QString& TipoAmb,
                                               const QString& VersaoXML)
{
    return paranfews::RetornaURLWebService(Conexao(), UFWS, TipoWs, TipoAmb, VersaoXML);
}

std::shared_ptr<const TParanfe> TParametrosBO::RetornaParanfe(const QString& CodEmpresa)
{
    return fachadaParametros::manterPorFilial(
        paranfe_, CodEmpresa, [](const TParanfe& M) { return M.GetCodempresa(); },
        [&] { return BuscaParanfe(CodEmpresa); });
}

std::shared_ptr<const TParamfe> TParametrosBO::RetornaParamfe(const QString& CodEmpresa)
{
    return fachadaParametros::manterPorFilial(
        paramfe_, CodEmpresa, [](const TParamfe& M) { return M.GetCodempresa(); },
        [&] { return BuscaParamfe(CodEmpresa); });
}

std::shared_ptr<const TParafatemp> TParametrosBO::RetornaParafatemp(const QString& CodEmpresa)
{
    // A branch without a row brings an object with an empty code, which takes the slot but matches
    // no real branch, so the table is asked again next time.
    return fachadaParametros::manterPorFilial(
        parafatemp_, CodEmpresa, [](const TParafatemp& M) { return M.GetCodempresa(); },
        [&] { return BuscaParafatemp(CodEmpresa); });
}

std::shared_ptr<const TParaecom> TParametrosBO::RetornaParaecom(const QString& CodEmpresa)
{
    // This table's branch code is in GetCodempresaecom; the comparison must use the same column
    // that TParaecomDAO::Busca filters by.
    return fachadaParametros::manterPorFilial(
        paraecom_, CodEmpresa, [](const TParaecom& M) { return M.GetCodempresaecom(); },
        [&] { return BuscaParaecom(CodEmpresa); });
}

std::unique_ptr<TParamdav> TParametrosBO::BuscaParamdav(const QString& CodEmpresa)
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParamdav,
                                               [&] { return TParamdavDao(Conexao()).BuscaPorEmpresa(CodEmpresa); });
}

std::unique_ptr<TParanfce> TParametrosBO::BuscaParanfce(const QString& CodEmpresa)
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParanfce,
                                               [&] { return TParanfceDao(Conexao()).Busca(CodEmpresa); });
}

std::unique_ptr<TParanfe> TParametrosBO::BuscaParanfe(const QString& CodEmpresa)
{
    // Within a run's scope the row is read once per branch; each caller
    // gets its own copy.
    const auto lido = TCacheExecucao::Obter<TParanfe>(
        QStringLiteral("PARANFE|%1|%2").arg(reinterpret_cast<quintptr>(Conexao())).arg(CodEmpresa), [&] {
            // The prefix covers only the read. Conexao() is called earlier as well, while the key
            // is built, so having no connection is reported without the prefix.
            return std::shared_ptr<const TParanfe>(fachadaParametros::buscarComPrefixo(
                fachadaParametros::kFalhaParanfe, [&] { return TParanfeDao(Conexao()).Busca(CodEmpresa); }));
        });
    return std::make_unique<TParanfe>(*lido);
}

std::unique_ptr<TParamfe> TParametrosBO::BuscaParamfe(const QString& CodEmpresa)
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParamfe,
                                               [&] { return TParamfeDao(Conexao()).Busca(CodEmpresa); });
}

std::unique_ptr<TParafatemp> TParametrosBO::BuscaParafatemp(const QString& CodEmpresa)
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParafatemp,
                                               [&] { return TParafatempDAO(Conexao()).Busca(CodEmpresa); });
}

std::unique_ptr<TParaecom> TParametrosBO::BuscaParaecom(const QString& CodEmpresa)
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParaecom,
                                               [&] { return TParaecomDAO(Conexao()).Busca(CodEmpresa); });
}

std::unique_ptr<TParamECommerce> TParametrosBO::RetornaParamECommerce()
{
    // The facade does not keep the result: the parameters are asked for anew at each call.
    return TDadosParamECommerce(Conexao()).RetornaParametros();
}

std::unique_ptr<TColParaecom_produto> TParametrosBO::ListaParaecom_produto(const TCondicaoSQL& Onde)
{
    return TParaecom_produtoDAO(Conexao()).Listar(Onde);
}

std::unique_ptr<TParamsped> TParametrosBO::BuscaParamsped(const QString& CodEmpresa)
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParamsped,
                                               [&] { return TParamspedDao(Conexao()).Busca(CodEmpresa); });
}

std::vector<std::unique_ptr<TParamrem>> TParametrosBO::ListaParamrem(const QString& CodEmpresa,
                                                                      const QString& CodBanco,
                                                                      const QString& Agencia, const QString& Conta)
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParamrem, [&] {
        return TParamremDao(Conexao()).Lista(CodEmpresa, CodBanco, Agencia, Conta);
    });
}

std::unique_ptr<TParaped> TParametrosBO::BuscaParaped()
{
    // PARAPED, PARACXA, PARAORC and PARAWEB have no slot: every Busca goes to the DAO, and the
    // savers of the first three have nothing to clear.
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParaped,
                                               [this] { return TParapedDao(Conexao()).Busca(); });
}

std::unique_ptr<TParacxa> TParametrosBO::BuscaParacxa()
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParacxa,
                                               [this] { return TParacxaDao(Conexao()).Busca(); });
}

std::unique_ptr<TParaorc> TParametrosBO::BuscaParaorc()
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParaorc,
                                               [this] { return TParaorcDao(Conexao()).Busca(); });
}

std::unique_ptr<TParaweb> TParametrosBO::BuscaParaweb()
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParaweb,
                                               [this] { return TParawebDao(Conexao()).Busca(); });
}

std::unique_ptr<TParalogin> TParametrosBO::BuscaParalogin()
{
    auto paralogin = fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaParalogin,
                                                         [this] { return TParaloginDao(Conexao()).Busca(); });
    // Tested outside the wrapper so that the message stands alone. Callers can rely on a result
    // that is not null.
    if (!paralogin)
        throw Exception(QStringLiteral("Parâmetros de login não encontrados (PARALOGIN)."));
    return paralogin;
}

// --- Single settings ------------------------------------------------------------

bool TParametrosBO::RetornaAtualizouXSDNFe(const QString& CodEmpresa)
{
    // The flag is asked of the DAO on every call and not taken from the kept PARANFE row.
    return TParanfeDao(Conexao()).AtualizouXSD(CodEmpresa);
}

bool TParametrosBO::RetornaAtualizouXSDNFCe(const QString& CodEmpresa)
{
    return TParanfceDao(Conexao()).AtualizouXSD(CodEmpresa);
}

void TParametrosBO::GravaAtualizouXSDNFe(const QString& CodEmpresa)
{
    TParanfeDao(Conexao()).MarcaAtualizouXSD(CodEmpresa);
}

void TParametrosBO::GravaAtualizouXSDNFCe(const QString& CodEmpresa)
{
    TParanfceDao(Conexao()).MarcaAtualizouXSD(CodEmpresa);
}

bool TParametrosBO::RetornaConciliacaoCartao(const QString& CodEmpresa)
{
    return TParamecfDao(Conexao()).UsaConciliacaoCartao(CodEmpresa);
}

bool TParametrosBO::GravaConciliacaoCartao(const QString& CodEmpresa, const QString& Valor)
{
    return TParamecfDao(Conexao()).GravaConciliacaoCartao(CodEmpresa, Valor);
}

bool TParametrosBO::RetornaNaoChecaIntegracao()
{
    return TParacadDao(Conexao()).NaoChecaIntegracao();
}

std::unique_ptr<TCdoperc> TParametrosBO::BuscaCdoperc(const QString& CodOper)
{
    // CodOper travels as a named parameter, so quotes inside it do not alter the condition text.
    return TCdopercDaoImpl(Conexao()).Retornar<TCdoperc>(
        TCondicaoSQL(QStringLiteral("CODOPER = :CODOPER"), {{QStringLiteral("CODOPER"), CodOper}}));
}

QStringList TParametrosBO::RetornaCodigosCdoperc()
{
    // 1=1 holds for every row: the condition filters nothing and serves only to carry the ORDER
    // BY.
    return TCdopercDaoImpl(Conexao()).Codigos(TCondicaoSQL(QStringLiteral("1=1 ORDER BY CODOPER")));
}

std::unique_ptr<TListaDe<TCdoperc>> TParametrosBO::ListaCdopercPorNop()
{
    // Sorted by NOP and then by CODOPER, so operations with the same NOP come together in code
    // order.
    return TCdopercDaoImpl(Conexao()).Lista(TCondicaoSQL(QStringLiteral("1=1 ORDER BY NOP, CODOPER")));
}

bool TParametrosBO::CdopercTemColuna(const QString& Coluna)
{
    return TCdopercDaoImpl::TemColuna(Conexao(), Coluna);
}

void TParametrosBO::IncluiCdoperc(const TCdoperc& Operacao)
{
    TCdopercDaoImpl(Conexao()).Inclui(Operacao);
}

bool TParametrosBO::AlteraCdoperc(const TCdoperc& Operacao)
{
    return TCdopercDaoImpl(Conexao()).Altera(Operacao);
}

bool TParametrosBO::ExcluiCdoperc(const QString& CodOper)
{
    // The operation goes first and its user rows second; the users are removed even when no
    // operation row was found. The result speaks only of the operation.
    const bool havia = TCdopercDaoImpl(Conexao()).Exclui(CodOper);
    parametros::ExcluiUsuariosDaOperacao(Conexao(), CodOper);
    return havia;
}

void TParametrosBO::AbreCdoperc(TSQLQuery& Consulta, const QString& CodOper)
{
    TCdopercDaoImpl(Conexao()).AbreOperacao(Consulta, CodOper);
}

bool TParametrosBO::CopiaCdopercPara(TSQLConnection* Destino, const QString& CodOper)
{
    // This facade's connection is the source and Destino the target.
    return TCdopercDaoImpl(Conexao()).CopiaPara(Destino, CodOper);
}

bool TParametrosBO::ExcluiCdopercEm(TSQLConnection* Destino, const QString& CodOper)
{
    // Works on Destino alone and, unlike ExcluiCdoperc, makes no call to remove the operation's
    // user rows.
    return TCdopercDaoImpl(Destino).Exclui(CodOper);
}

QString TParametrosBO::NomeJournalCdoperc()
{
    return TCdopercDaoImpl::NomeJournal();
}

std::optional<QString> TParametrosBO::RetornaNopCdoperc(const QString& CodOper)
{
    return TCdopercDaoImpl(Conexao()).RetornaNopNotaFiscal(CodOper);
}

QStringList TParametrosBO::RetornaOperacoesMapaVenda()
{
    return TCdopercDaoImpl(Conexao()).Codigos(TCondicaoSQL(QStringLiteral("MAPAVENDA = 'S'")));
}

bool TParametrosBO::ExisteOperacaoBaseReduzida()
{
    return TCdopercDaoImpl(Conexao()).Existe(TCondicaoSQL(QStringLiteral("ICMSBASEREDUZIDA = 'S'")));
}

bool TParametrosBO::ExisteOperacaoGeraIcmsDesonerado()
{
    return TCdopercDaoImpl(Conexao()).Existe(TCondicaoSQL(QStringLiteral("GERAICMSDESONERADO = 1")));
}

void TParametrosBO::DesabilitaIcmsBaseReduzida()
{
    TSQLConnection* conexao = Conexao();
    // PARAFAT and the operations are changed inside one transaction so that the flag is not
    // switched off in only one of them. The kept row is cleared after it: if the transaction
    // throws, the slot is left as it was.
    conexao->ExecutarEmTransacao([conexao] {
        TParafatDao(conexao).DesabilitaIcmsBaseReduzida();
        TCdopercDaoImpl(conexao).DesabilitaIcmsBaseReduzida();
    });
    parafat_.reset();
    // Two layers can hold the row: the slot of this facade and the run cache. Both have to go, or
    // BuscaParafat could refill the slot from the old cached row. The text passed is the beginning
    // of the keys built by lidaUmaVezNaExecucao, bar included.
    TCacheExecucao::Esquecer(QStringLiteral("PARAFAT|"));
}

void TParametrosBO::GravaFormulaCusto(const QString& Tabela, const QString& Formula)
{
    parametros::GravaFormulaPC(Conexao(), Tabela, Formula);
    parafat_.reset();
    TCacheExecucao::Esquecer(QStringLiteral("PARAFAT|"));
}

void TParametrosBO::GravaCoresPedidos(const QString& CorFaturado, const QString& CorNaoFaturado)
{
    TParacadDao(Conexao()).GravaCoresPedidos(CorFaturado, CorNaoFaturado);
    paracad_.reset();
    TCacheExecucao::Esquecer(QStringLiteral("PARACAD|"));
}

void TParametrosBO::GravaNumFormulario(int Numero, TCustomConnection* Conexao)
{
    TParatlmDao::GravaNumFormulario(Conexao ? Conexao : this->Conexao(), Numero);
    paratlm_.reset();
    TCacheExecucao::Esquecer(QStringLiteral("PARATLM|"));
}

void TParametrosBO::GravaExibirMsgTelaVarPedIntCaixa(bool Exibir)
{
    // Reads the whole row, changes one field of the private copy and writes the row back. Without
    // a PARATLM row there is nothing to change and the method returns without saving or reporting
    // anything.
    std::unique_ptr<TParatlm> tlm = BuscaParatlm();
    if (!tlm)
        return;
    tlm->SetExibirmsgtelavarpedintcaixa(Exibir ? QStringLiteral("S") : QStringLiteral("N"));
    // The clerk's choice is kept even when the billing that asked it is
    // undone afterwards.
    Conexao()->ExecutarEmTransacaoPropria([&] { TParatlmDao(Conexao()).Grava(*tlm); });
    paratlm_.reset();
    TCacheExecucao::Esquecer(QStringLiteral("PARATLM|"));
}

void TParametrosBO::GravaHistMedia3Meses(bool TresMeses)
{
    TParacadDao(Conexao()).GravaHistMedia3Meses(TresMeses ? QStringLiteral("S") : QStringLiteral("N"));
    paracad_.reset();
    TCacheExecucao::Esquecer(QStringLiteral("PARACAD|"));
}

void TParametrosBO::GravaMostraHistoricoPesqCli(bool Mostrar)
{
    TParaorcDao(Conexao()).GravaMostraHistoricoPesqCli(Mostrar);
}

// --- What the database has --------------------------------------------------------

bool TParametrosBO::ExisteParactb()
{
    return TParactbDao(Conexao()).ExisteTabela();
}

bool TParametrosBO::ExisteParaweb()
{
    return TParawebDao(Conexao()).ExisteTabela();
}

bool TParametrosBO::ExisteParanfe()
{
    // The table counts as present only if it has the CODEMPRESA column, which the reads per branch
    // need.
    return TParanfeDao(Conexao()).TemColuna(QStringLiteral("CODEMPRESA"));
}

bool TParametrosBO::ExisteParanfse()
{
    return TParanfseDao(Conexao()).TemColuna(QStringLiteral("CODEMPRESA"));
}

bool TParametrosBO::ParacadTemColuna(const QString& Coluna)
{
    return TParacadDao(Conexao()).TemColuna(Coluna);
}

bool TParametrosBO::ParacmpTemColuna(const QString& Coluna)
{
    return TParacmpDao(Conexao()).TemColuna(Coluna);
}

bool TParametrosBO::ParafatTemColuna(const QString& Coluna)
{
    return TParafatDao(Conexao()).TemColuna(Coluna);
}

bool TParametrosBO::ParatlmTemColuna(const QString& Coluna)
{
    return TParatlmDao(Conexao()).TemColuna(Coluna);
}

bool TParametrosBO::ParapedTemColuna(const QString& Coluna)
{
    return TParapedDao(Conexao()).TemColuna(Coluna);
}

bool TParametrosBO::ParanfTemColuna(const QString& Coluna)
{
    return TParanfDao(Conexao()).TemColuna(Coluna);
}

bool TParametrosBO::ParanfeTemColuna(const QString& Coluna)
{
    return TParanfeDao(Conexao()).TemColuna(Coluna);
}

bool TParametrosBO::ParanfceTemColuna(const QString& Coluna)
{
    return TParanfceDao(Conexao()).TemColuna(Coluna);
}

bool TParametrosBO::ParasatPresente()
{
    // The && stops at a table that does not exist, so its column is asked about only when there is
    // a table.
    return parametros::ExisteTabela(Conexao(), QStringLiteral("PARASAT"))
           && parametros::TemColuna(Conexao(), QStringLiteral("PARASAT"), QStringLiteral("CODEMPRESA"));
}

// --- Savers ---------------------------------------------------------------------

void TParametrosBO::GravaParafatCadastroProduto(const TParafat& Parafat)
{
    TParafatDao(Conexao()).GravaCadastroProduto(Parafat);
    parafat_.reset();
    TCacheExecucao::Esquecer(QStringLiteral("PARAFAT|"));
}

void TParametrosBO::GravaParacadCadastroProduto(const TParacad& Paracad)
{
    TParacadDao(Conexao()).GravaCadastroProduto(Paracad);
    paracad_.reset();
    TCacheExecucao::Esquecer(QStringLiteral("PARACAD|"));
}

QString TParametrosBO::TabelaParafat()
{
    return QStringLiteral("PARAFAT");
}

void TParametrosBO::GravaParacad(const TParacad& Paracad)
{
    TParacadDao dao(Conexao());
    // The row found is used only as a yes or no: an existing row is updated, an empty table gets
    // its first one.
    if (dao.Busca())
        dao.Atualizar(Paracad);
    else
        dao.Inserir(Paracad);
    paracad_ = BuscaParacad();
}

void TParametrosBO::GravaContasCreditoParacxa(const QString& ContaInclui, const QString& ContaExclui,
                                              TSQLConnection* Conexao)
{
    TParacxaDao(Conexao ? Conexao : this->Conexao()).GravaContasCredito(ContaInclui, ContaExclui);
}

void TParametrosBO::GravaParapdv(const TParapdv& Parapdv)
{
    TParapdvDao dao(Conexao());
    if (dao.Busca())
        dao.Atualiza(Parapdv);
    else
        dao.Insere(Parapdv);
    // Read back from the table, not copied from Parapdv, so the slot holds what the database
    // really stored. Pointers returned earlier still show the old row.
    parapdv_ = BuscaParapdv();
}

void TParametrosBO::GravaParafatemp(const TParafatemp& Parafatemp)
{
    TParafatempDAO dao(Conexao());
    const auto atual = dao.Busca(Parafatemp.GetCodempresa());
    // A null test alone would not do: Busca returns an empty object for an unknown branch, and
    // only a filled branch code proves that the row exists. Without this test the first save of a
    // branch would run an UPDATE that touches no row.
    if (atual && !atual->GetCodempresa().isEmpty())
        dao.Atualizar(Parafatemp);
    else
        dao.Inserir(Parafatemp);
    // The slot now holds the saved branch, whichever branch it held before.
    parafatemp_ = BuscaParafatemp(Parafatemp.GetCodempresa());
}

void TParametrosBO::GravaPerfilImpostoConfig(const TPerfilimposto_config& Config)
{
    TPerfilimposto_configDAO dao(Conexao());
    // Existence decides between the two statements; the kept object is not consulted, since it is
    // filled even when the table is empty.
    if (dao.Busca())
        dao.Atualizar(Config);
    else
        dao.Inserir(Config);
    // The configuration screen edits and saves the kept configuration; the
    // kept one is read-only here, so it becomes a copy of what was saved.
    perfilImpostoConfig_ = std::make_shared<const TPerfilimposto_config>(Config);
}

void TParametrosBO::GravaPerfilImpostoConfig(const TPerfilimposto_config& Config, int OrdemClassificacao,
                                             int OrdemSegmento)
{
    TSQLConnection* conexao = Conexao();
    conexao->ExecutarEmTransacao([&] {
        TPerfilimposto_configDAO dao(conexao);
        if (dao.Busca())
            dao.Atualizar(Config);
        else
            dao.Inserir(Config);
        GravaParaDiv(QStringLiteral("ORDEM_CLASFISCAL_PERFIL"), QStringLiteral("I"), OrdemClassificacao, conexao);
        GravaParaDiv(QStringLiteral("ORDEM_SEGMENTO_PERFIL"), QStringLiteral("I"), OrdemSegmento, conexao);
    });
    // Reached only when the transaction returned without throwing, so the slot does not take a
    // configuration whose save failed.
    perfilImpostoConfig_ = std::make_shared<const TPerfilimposto_config>(Config);
    paraDiv_.reset();
    TCacheExecucao::Esquecer(QStringLiteral("PARADIV|"));
}

void TParametrosBO::RecarregaPerfilImpostoConfig()
{
    // The PARADIV rows are dropped too, because the two ORDEM settings are saved together with
    // this configuration.
    perfilImpostoConfig_.reset();
    paraDiv_.reset();
    TCacheExecucao::Esquecer(QStringLiteral("PARADIV|"));
}

// --- Screen field rules -------------------------------------------------------------

std::unique_ptr<TCamposobrigatorios> TParametrosBO::RetornaCamposObrigatorios(const QString& Rotina,
                                                                              const QString& Campo)
{
    return BuscaCamposObrigatorios(Rotina, Campo);
}

std::unique_ptr<TCamposobrigatorios> TParametrosBO::BuscaCamposObrigatorios(const QString& Rotina,
                                                                            const QString& Campo)
{
    return fachadaParametros::buscarComPrefixo(fachadaParametros::kFalhaCamposObrigatorios,
                            [&] { return TCamposobrigatoriosDAO(Conexao()).Busca(Rotina, Campo); });
}

bool TParametrosBO::VerificaCampoHabilitadoUsuario(int IdCampo, const QString& Usuario)
{
    // Ids count from 1; zero, a negative id or a blank user is refused before the database is
    // asked.
    if (IdCampo < 1)
        return false;
    if (Usuario.trimmed().isEmpty())
        return false;
    try {
        TCamposhabilitadosusuarioDao dao(Conexao());
        // Only rows with Permitido = 1 count. If a single user is enabled for field 7, the list is
        // not empty and UsuarioPermitido decides for whoever asks; if field 7 has rows but all of
        // them carry Permitido = 0, the field is open to everybody.
        const auto habilitados = dao.Lista(TCondicaoSQL(
            QStringLiteral("Where Id_CadastroCamposRotina = :ID_CADASTROCAMPOSROTINA And Permitido = 1 "),
            {{QStringLiteral("ID_CADASTROCAMPOSROTINA"), IdCampo}}));
        // A field that no user has enabled is open to everybody.
        if (!habilitados || habilitados->Count() == 0)
            return true;
        return dao.UsuarioPermitido(IdCampo, Usuario);
    } catch (const db::EDatabaseError& e) {
        // The class name of the error is appended to the message. A database error is rethrown as
        // one, with its SQL code, GDS codes and statement, so callers can still examine them; this
        // handler must come before the more general ones.
        throw db::EDatabaseError(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()), e.SqlCode(),
                                 e.GdsCodes(), e.Sql());
    } catch (const EMovanta& e) {
        throw Exception(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()));
    } catch (const std::exception& e) {
        // A plain std::exception offers no ClassName, so a fixed word takes its place after the
        // message.
        throw Exception(MensagemDe(e) + QStringLiteral("\rException"));
    }
}

// --- Order parameters

int TParametrosBO::GravaParapedColunas(const QList<QPair<QString, QVariant>>& Valores)
{
    return TParapedDao(Conexao()).GravaColunas(Valores);
}

int TParametrosBO::GravaParacadColunas(const QList<QPair<QString, QVariant>>& Valores)
{
    // The slot is cleared after the write has succeeded and the row count is returned last. If
    // GravaColunas throws, the kept row remains.
    const int linhas = TParacadDao(Conexao()).GravaColunas(Valores);
    paracad_.reset();
    TCacheExecucao::Esquecer(QStringLiteral("PARACAD|"));
    return linhas;
}

int TParametrosBO::GravaParafatColunas(const QList<QPair<QString, QVariant>>& Valores)
{
    const int linhas = TParafatDao(Conexao()).GravaColunas(Valores);
    parafat_.reset();
    TCacheExecucao::Esquecer(QStringLiteral("PARAFAT|"));
    return linhas;
}

// --- Price formulas of the billing parameters ---

void TParametrosBO::GravaFormulasPrecos(TCustomConnection* Conexao, const QString& Custo, const QString& Venda,
                                        const QString& LucroReal, const QString& LucroPresumido)
{
    TParafatDao::GravaFormulasPrecos(Conexao ? Conexao : this->Conexao(), Custo, Venda, LucroReal, LucroPresumido);
    parafat_.reset();
    TCacheExecucao::Esquecer(QStringLiteral("PARAFAT|"));
}

// --- Billing parameters screen ----------------------------------------------

namespace {

QString fachadaNomeTabelaFat(TParametrosBO::TTabelaFat Tabela)
{
    // With no default case, compilers that check switches can warn about an enumerator added later
    // without a name. A value that matches none yields an empty name.
    switch (Tabela) {
    case TParametrosBO::TTabelaFat::Parafat:
        return QStringLiteral("PARAFAT");
    case TParametrosBO::TTabelaFat::Paracad:
        return QStringLiteral("PARACAD");
    case TParametrosBO::TTabelaFat::Paranf:
        return QStringLiteral("PARANF");
    case TParametrosBO::TTabelaFat::Paratlm:
        return QStringLiteral("PARATLM");
    case TParametrosBO::TTabelaFat::Parapesq:
        return QStringLiteral("PARAPESQ");
    }
    return {};
}

}  // namespace

QString TParametrosBO::RetornaCampoFat(TTabelaFat Tabela, const QString& Coluna)
{
    // The condition is empty, so the column is read without a filter, and not from the kept rows.
    return RetornaCampo(fachadaNomeTabelaFat(Tabela), Coluna, {});
}

void TParametrosBO::AbreParatlm()
{
    // Has the DAO try the listed PARATLM columns and, on failure, raises a message that tells the
    // user what to do, followed by the cause. The lambda's 0 is thrown away; the call is made only
    // for its possible exception.
    fachadaParametros::buscarComPrefixo(
        QStringLiteral("Ouve um problema ao abrir a tabela ParaTlm.\rSoluções:\r1º. Atualize a base de dados;\r"
                       "2º. Caso o problema persista, mesmo com a atualização da base de dados,\rentre em contato "
                       "com o suporte da QVD Informática e informe a mensagem abaixo:\r\r"),
        [&] {
            TLeituraParametroDao(Conexao()).ConfereLeitura(
                QStringLiteral("PARATLM"),
                {QStringLiteral("DECIMAISQTDEDIGNF"), QStringLiteral("VALIDADECADASTRO"),
                 QStringLiteral("USAFICHACADASTRAL"), QStringLiteral("EXIBEFICHACADASTRALCLIENTE"),
                 QStringLiteral("GRAVAVENDA"), QStringLiteral("TIPODAV"), QStringLiteral("TIPOVENDAINTERIOR"),
                 QStringLiteral("TIPOVENDAOUTRAS"), QStringLiteral("OBRIGAFABRICANTELOTE"),
                 QStringLiteral("REPETEDOCTRANSF"), QStringLiteral("USARGENERATORNUMNF"),
                 QStringLiteral("CONTESTOQUELOCAL"), QStringLiteral("GERACXATODASNFVARPED")});
            return 0;
        });
}

void TParametrosBO::GravaColunasFat(TTabelaFat Tabela, const QList<QPair<QString, QVariant>>& Valores)
{
    // With nothing to write, no statement is run and the kept rows stay valid.
    if (Valores.isEmpty())
        return;
    // Each case clears only the slot of the table it wrote, so the other tables keep their rows. A
    // table added to TTabelaFat needs a case here, in TemColunaFat and in fachadaNomeTabelaFat.
    switch (Tabela) {
    case TTabelaFat::Parafat:
        TParafatDao(Conexao()).GravaColunas(Valores);
        parafat_.reset();
        break;
    case TTabelaFat::Paracad:
        TParacadDao(Conexao()).GravaColunas(Valores);
        paracad_.reset();
        break;
    case TTabelaFat::Paranf:
        TParanfDao(Conexao()).GravaColunas(Valores);
        paranf_.reset();
        break;
    case TTabelaFat::Paratlm:
        TParatlmDao(Conexao()).GravaColunas(Valores);
        paratlm_.reset();
        break;
    case TTabelaFat::Parapesq:
        TParapesqDao(Conexao()).GravaColunas(Valores);
        parapesq_.reset();
        break;
    }
}

bool TParametrosBO::TemColunaFat(TTabelaFat Tabela, const QString& Coluna)
{
    switch (Tabela) {
    case TTabelaFat::Parafat:
        return TParafatDao(Conexao()).TemColuna(Coluna);
    case TTabelaFat::Paracad:
        return TParacadDao(Conexao()).TemColuna(Coluna);
    case TTabelaFat::Paranf:
        return TParanfDao(Conexao()).TemColuna(Coluna);
    case TTabelaFat::Paratlm:
        return TParatlmDao(Conexao()).TemColuna(Coluna);
    case TTabelaFat::Parapesq:
        return TParapesqDao(Conexao()).TemColuna(Coluna);
    }
    // Reached only by a value that matches no case; such a table is taken to have no columns.
    return false;
}

QString TParametrosBO::TabelaParacad()
{
    return QStringLiteral("PARACAD");
}

void TParametrosBO::GravaUsarRefGradeParanfe(const QString& CodEmpresa, const QString& Valor)
{
    TParanfeDao(Conexao()).GravaUsarRefGrade(CodEmpresa, Valor);
    // The single slot is emptied whichever branch it holds; the next RetornaParanfe loads the row
    // of the branch it asks for.
    paranfe_.reset();
}

QStringList TParametrosBO::OperacoesDosTiposFat(const QStringList& Tipos)
{
    // The facade does not keep these lists: each call builds the query object again on the current
    // connection.
    return TConsultasParametrosCatalogo(Conexao()).OperacoesDosTipos(Tipos);
}

// --- Billing parameters: field rules ------------------------------------

QList<QPair<QString, QString>> TParametrosBO::ContasRemessaDoBanco(const QString& CodBanco, const QString& Agencia)
{
    return TConsultasParametrosCamposFat(Conexao()).ContasDoBanco(CodBanco, Agencia);
}

QList<QPair<QString, QString>> TParametrosBO::OperacoesPadraoVendaFat()
{
    return TConsultasParametrosCamposFat(Conexao()).OperacoesPadraoVenda();
}
