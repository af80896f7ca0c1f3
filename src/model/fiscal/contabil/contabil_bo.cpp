/*
 * Turns an issued invoice into accounting entries by the rules kept for its operation type.
 * GeraContabilizacao loads the rules, points a field source at the invoice and, for each rule, has
 * valoresEContas work out value, history and accounts before gravaLancamentos or
 * gravaContabilizacaoFutura writes them. Formulas go through avalia, which reads table fields from
 * fonte_, so the source must be set and positioned first. One order number joins the entries of an
 * invoice and is finally written on it. A value or account that can't be worked out ends the run
 * with false, whereas a failed write is alerted and the run goes on.
 */
#include "model/fiscal/contabil/contabil_bo.h"

#include "access/usuarios/cadusua.h"
#include "access/sessao/sessao.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/fiscal/contabil/consultas_contabil.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/texto/avaliador_formula.h"
#include "core/texto/formato_br.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/fiscal/contabil/integracao_contabil.h"
#include "model/fiscal/contabil/integracao_contabil_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/caixa/contabilizacaofutura.h"
#include "model/pagamentos/caixa/contabilizacaofutura_dao.h"
#include "model/pagamentos/caixa/lancctb.h"
#include "model/pagamentos/caixa/lancctb_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/gerais/paracad.h"
#include "params/financeiro/paractb.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/auditoria/log_bo.h"

#include <QHash>
#include <QObject>
#include <QTime>

namespace {

// The holder is built on first use and returned by reference, so that getInstancia can fill it and
// destruirInstancia can empty it.
std::unique_ptr<TContabilBO>& instanciaContabil()
{
    static std::unique_ptr<TContabilBO> instancia;
    return instancia;
}

// Stands in while no account plan is registered. Both calls throw, and valoresEContas and
// gravaLancamentos turn the exception into an alert.
class TPlanoContasAusente : public IPlanoContas {
    [[noreturn]] static void naoImplementada() { throw Exception(QStringLiteral("Rotina não implementada!")); }

public:
    QString ContaAnalitica(int) override { naoImplementada(); }
    bool EscolheConta(const QString&, const QString&, int&) override { naoImplementada(); }
};

void alertaContabil(const QString& Texto)
{
    TMessageUtil::MostrarAlerta(Texto);
}

QString textoFormulaFalhou(const QString& Formula, const std::exception& e)
{
    return QStringLiteral("A fórmula \"") + Formula + QStringLiteral("\" não pôde ser calculada!") +
           QStringLiteral("\r") + QStringLiteral("Motivo: ") + MensagemDe(e);
}

// The wildcard tokens of a history text: each starts at a "*" and ends
// before the first blank or punctuation mark after it.
QStringList coringasDoHistorico(const QString& Texto)
{
    // The closing mark is appended first and then chopped off, so "*A ref. *B" gives "*A" and
    // "*B"; the second is closed by the end of the text. A new "*" inside an open token starts
    // over and drops what was gathered.
    static const QString fins = QStringLiteral(" .!?,;");
    QStringList coringas;
    QString coringa;
    bool aberto = false;
    for (const QChar c : Texto) {
        if (c == QLatin1Char('*')) {
            coringa = QStringLiteral("*");
            aberto = true;
            continue;
        }
        if (!aberto)
            continue;
        coringa += c;
        if (fins.contains(c)) {
            coringas << coringa.chopped(1);
            aberto = false;
        }
    }
    if (aberto)
        coringas << coringa.trimmed();
    return coringas;
}

QString numeroCurto(double Valor)
{
    return QString::number(Valor, 'g', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
}

IPlanoContas& planoRegistrado()
{
    // Static because the function may return a reference to it, which has to outlive the call.
    static TPlanoContasAusente ausente;
    return Registro<IPlanoContas>::atual(ausente);
}

}  // namespace

// One rule being posted, with what was worked out for it.
struct TContabilBO::Regra {
    // Points into the rule list held by GeraContabilizacao, so a Regra must not outlive that list.
    const TIntcontabili* linha = nullptr;
    QString tpContabPosterior;
    QString filial;
    QString numOrd;
    double valor = 0;
    QString codigoHis;
    QString historico;
    // Reduced account numbers, filled by resolveConta or by the clerk's choice.
    int debito = 0;
    int credito = 0;
};

namespace {

// The fields of the query's current row by upper-case name.
void lerCampos(TSQLQuery& Q, QHash<QString, QVariant>& Campos)
{
    // Names are upper-cased because the hash is case-sensitive and avalia and resolveConta ask in
    // upper case. Numbers keep a numeric type, from which avalia picks the kind of literal; the
    // other types, dates among them, are kept as text.
    for (int i = 0; i < Q.FieldCount(); ++i) {
        const TField& f = Q.Fields(i);
        switch (f.Tipo()) {
        case db::TipoCampo::Numerico:
            Campos.insert(f.FieldName().toUpper(), f.AsFloat());
            break;
        case db::TipoCampo::Inteiro:
        case db::TipoCampo::Inteiro64:
            Campos.insert(f.FieldName().toUpper(), f.AsInteger());
            break;
        default:
            Campos.insert(f.FieldName().toUpper(), f.AsString());
            break;
        }
    }
}

}  // namespace

void TFonteDadosNota::PosicionaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    // Both rows are cleared before the search, so an invoice that isn't found leaves no values of
    // the previous one behind.
    nota_.clear();
    pedido_.clear();
    TSQLQuery q(conexao_);
    TConsultasContabil::AbreNota(q, CodEmpresa, NumNF, Serie);
    if (q.Eof())
        return;
    lerCampos(q, nota_);
    if (!comPedido_)
        return;
    // The order is found through the type and code in the invoice row just read, which is why the
    // invoice has to be loaded first.
    TSQLQuery p(conexao_);
    TConsultasContabil::AbrePedido(p, CodEmpresa, nota_.value(QStringLiteral("TIPOPEDIDO")).toString(),
                         nota_.value(QStringLiteral("CODPEDIDO")).toString());
    if (!p.Eof())
        lerCampos(p, pedido_);
}

// An unknown table or field gives an invalid QVariant, not an error: avalia then returns no
// expression and resolveConta reports the field as not found. Names are compared as they come, so
// callers pass them in upper case.
QVariant TFonteDadosNota::ValorCampo(const QString& Tabela, const QString& Campo)
{
    if (Tabela == QLatin1String("NFSAIDC"))
        return nota_.value(Campo);
    if (comPedido_ && Tabela == QLatin1String("PEDIDOC"))
        return pedido_.value(Campo);
    return {};
}

TContabilBO::TContabilBO(TSQLConnection* Conexao, QObject* Dono) : conexao_(Conexao), dono_(Dono)
{
    // The cast gives null when there is no owner or when it isn't a field source;
    // GeraContabilizacao then chooses another source.
    fonte_ = dynamic_cast<IFonteDadosContabil*>(Dono);
}

TContabilBO::~TContabilBO() = default;

TContabilBO* TContabilBO::getInstancia(TSQLConnection* Conexao, QObject* Dono)
{
    std::unique_ptr<TContabilBO>& instancia = instanciaContabil();
    // The arguments count just when there is no instance. Later calls get the existing one, still
    // with its first connection and owner, until destruirInstancia is called.
    if (!instancia)
        instancia.reset(new TContabilBO(Conexao, Dono));
    return instancia.get();
}

QStringList TContabilBO::CoringasDoHistorico(const QString& Texto)
{
    return coringasDoHistorico(Texto);
}

void TContabilBO::destruirInstancia()
{
    // Pointers obtained earlier from getInstancia are no longer valid after this; the next
    // getInstancia builds a new object.
    instanciaContabil().reset();
}

// Evaluates a formula and returns the result as text, which valoresEContas reads back as a number
// and historico puts into the history. The evaluator calls ler for the identifiers it meets.
// fonte_ must not be null here, which GeraContabilizacao sees to before it works on the rules.
QString TContabilBO::avalia(const QString& Formula)
{
    const formula::TLerIdentificador ler = [this](void*, const QString& Identificador,
                                                  std::unique_ptr<formula::TParameterList>& Parametros)
        -> std::unique_ptr<formula::TExpression> {
        // "tab_nfsaidc.numnf" becomes "NFSAIDC.NUMNF" and is split at the first point into table
        // NFSAIDC and field NUMNF. A name without a point is no table field and yields no
        // expression.
        QString nome = Identificador.toUpper();
        nome.remove(QStringLiteral("TAB_"));
        const int ponto = nome.indexOf(QLatin1Char('.'));
        if (ponto < 0)
            return nullptr;
        // A table field takes no parameters. The exception leaves the evaluation and is reported
        // by whoever asked for the formula.
        if (Parametros)
            throw formula::EExpression(QStringLiteral("Identificador %1 não requer parâmetros").arg(Identificador));
        QVariant valor;
        try {
            valor = fonte_->ValorCampo(nome.left(ponto), nome.mid(ponto + 1).trimmed());
        } catch (const std::exception& e) {
            alertaContabil(textoFormulaFalhou(Identificador, e));
            return nullptr;
        }
        // The literal follows the type that the source gave, so numbers can be calculated with and
        // texts stay texts. UnknownType is the invalid QVariant of a table or field not found.
        switch (valor.typeId()) {
        case QMetaType::Double:
            return std::make_unique<formula::TFloatLiteral>(valor.toDouble());
        case QMetaType::Int:
        case QMetaType::LongLong:
            return std::make_unique<formula::TIntegerLiteral>(valor.toInt());
        case QMetaType::UnknownType:
            return nullptr;
        default:
            return std::make_unique<formula::TStringLiteral>(valor.toString());
        }
    };
    return formula::CriarExpressao(Formula, ler)->AsString();
}

// Returns true when there is nothing to post or the rules were gone through, and false when one of
// them stops the run. Rules posted before that stay written as far as this method goes: it neither
// commits nor rolls back.
bool TContabilBO::GeraContabilizacao(TVendaNF& Venda)
{
    const TPedidoc& cab = *Venda.vCabecalho;
    const QString filialPedido = cab.GetCodempresa();
    const std::unique_ptr<TIntcontabilc> cabecalho = TIntcontabilcDao(conexao_).Retorna(filialPedido, cab.GetCodoper());
    const std::unique_ptr<TColIntcontabili> regras = TIntcontabiliDao(conexao_).RetornaLista(
        TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODOPER = :CODOPER"),
                     {{QStringLiteral("CODEMPRESA"), filialPedido}, {QStringLiteral("CODOPER"), cab.GetCodoper()}}));
    // An operation type without rules is a normal case, so this succeeds silently and before an
    // order number is drawn.
    if (!regras)
        return true;
    // Rules without their header cannot say how to post: nothing is posted
    // and the clerk is told why.
    if (!cabecalho) {
        alertaContabil(QStringLiteral("Não será realizada a integração contábil para esta NF! \r"
                                      "A integração contábil do tipo de operação não foi encontrada."));
        return false;
    }

    // Padded with zeros to 12 places, so 4711 becomes "000000004711". It is drawn once, before the
    // loop, because the rules of the invoice share it.
    const QString numOrd = QString::number(TProceduresBD::get()->GerarNumOrd()).rightJustified(12, QLatin1Char('0'));
    // A billing run's source, else the starting form's, else the invoice's
    // own row.
    TFonteDadosNota fonteNota(conexao_, false);
    // Kept before fonte_ is replaced, so that the owner's source can be put back at the end.
    IFonteDadosContabil* const doDono = fonte_;
    if (IFonteDadosContabil* daExecucao = Registro<IFonteDadosContabil>::atual())
        fonte_ = daExecucao;
    else if (!fonte_)
        fonte_ = &fonteNota;
    // Puts the owner's source back on each way out, early returns and exceptions included. Without
    // it fonte_ could go on pointing at fonteNota, which dies with this call.
    struct RestauraFonte {
        TContabilBO* bo;
        IFonteDadosContabil* doDono;
        ~RestauraFonte() { bo->fonte_ = doDono; }
    } restaura{this, doDono};
    // Has to come before the loop, since the formulas and the table aliases read the fields of the
    // row positioned here.
    fonte_->PosicionaNota(filialPedido, Venda.Numnf, Venda.Serie);

    TFiliais* logada = TSessao::get()->RetornaFilial();
    const QString filialLogada = logada ? logada->GetCodempresa() : QString();
    for (int i = 0; i < regras->Count(); ++i) {
        Regra r;
        r.linha = regras->Get(i);
        r.tpContabPosterior = cabecalho->GetTpcontabposterior();
        r.numOrd = numOrd;
        // A rule may post to a branch of its own; a blank one falls back to the branch logged in,
        // or to an empty code when there is none.
        r.filial = r.linha->GetCodempresaintctb().trimmed().isEmpty() ? filialLogada : r.linha->GetCodempresaintctb();

        const QString foraDoPeriodo = QStringLiteral("Data de emissão fora do período de lançamentos! \r"
                                                     "Não será realizada a integração contábil dessa(s) nota(s).");
        try {
            const std::unique_ptr<TFiliais> filial = TFiliaisDao(conexao_).Busca(r.filial);
            if (filial) {
                const QDate emissao = Venda.DtEmissao.date();
                // Both ends of the period belong to it, and just the days are compared: an invoice
                // issued at 23:50 on the last day still passes.
                if (emissao < filial->GetLancinicio().date() || emissao > filial->GetLancfim().date()) {
                    alertaContabil(foraDoPeriodo);
                    return false;
                }
            }
        } catch (const std::exception&) {
            // A failure while the branch is read stops the run just as a date outside the period
            // does.
            alertaContabil(foraDoPeriodo);
            return false;
        }

        // Needs the branch and tpContabPosterior already set in r, because the search for accounts
        // depends on both.
        if (!valoresEContas(r))
            return false;
        // Tested after the accounts were resolved, so even a rule worth 0 stops the run when its
        // accounts can't be found.
        if (r.valor == 0)
            continue;
        // "1" writes the entries now and "2" stores them for later posting. With another value the
        // rule is worked out but nothing is written.
        if (r.tpContabPosterior == QLatin1String("1"))
            gravaLancamentos(r, Venda);
        else if (r.tpContabPosterior == QLatin1String("2"))
            gravaContabilizacaoFutura(r, Venda);
    }

    bool atualizou = false;
    // By now the entries are written, so a failure here is alerted and the result is still true.
    // An exception leaves atualizou false, so its alert is followed by the general one.
    try {
        atualizou = TNfsaidcDao(conexao_).AtualizaNumeroOrdemContabil(filialPedido, Venda.Numnf, Venda.Serie, numOrd);
    } catch (const std::exception& e) {
        alertaContabil(QStringLiteral("Não foi possível atualizar o \"NumOrdCTB\" para esta NF! \rMotivo: ") +
                       MensagemDe(e) + QStringLiteral("."));
    }
    if (!atualizou)
        alertaContabil(QStringLiteral("Não foi possível atualizar o \"NumOrdCTB\" para esta NF!\r"
                                      "Efetue contato com o suporte e informe a mensagem de alerta."));
    return true;
}

// Fills the value, history and accounts of R, and returns false, which ends the whole run, when
// the value or an account can't be had. A history formula that fails doesn't count as such.
bool TContabilBO::valoresEContas(Regra& R)
{
    const TIntcontabili& linha = *R.linha;
    try {
        // The formula's text is read back as a number and rounded to two places. A text that is no
        // number counts as 0, so the caller skips the rule instead of stopping.
        R.valor = TFuncoes::Arredondar(2, formatoBR::lerNumero(avalia(linha.GetFormula())).value_or(0));
    } catch (const formula::EExpression& e) {
        // This handler has to stand before the one for std::exception, which would otherwise take
        // formula errors as well and lose their own message.
        alertaContabil(textoFormulaFalhou(linha.GetFormula(), e));
        return false;
    } catch (const std::exception& e) {
        alertaContabil(QStringLiteral("Não será realizada a integração contábil para esta NF! \r"
                                      "Não conseguiu calcular o valor do lançamento contábil. \rMotivo: ") +
                       MensagemDe(e) + QStringLiteral(".") + QStringLiteral("\r") +
                       QStringLiteral("Verificar a validade dessa fórmula no cadastro de tipo de operações."));
        return false;
    }

    try {
        // History codes are looked up and stored with five places: "12" becomes "00012".
        R.codigoHis = linha.GetCodigohis().rightJustified(5, QLatin1Char('0'));
        const std::unique_ptr<THistctb> hist = THistctbDao(conexao_).Busca(R.codigoHis);
        R.historico = historico(linha, hist ? hist->GetDescricao() : QString());

        // Immediate posting demands an account of the rule's own branch; later posting accepts one
        // of any branch.
        const bool vinculada = R.tpContabPosterior == QLatin1String("1");
        const std::shared_ptr<const TParactb> paractb = TParametrosBO::get()->RetornaParactb();
        const bool escolhe = paractb && paractb->GetContasporfilial() == QLatin1String("S");
        // Both sides are resolved before either result is tested, so that the clerk can be asked
        // for each missing account in one pass.
        const bool temDebito = resolveConta(linha.GetDebito(), vinculada, R.filial, R.debito);
        const bool temCredito = resolveConta(linha.GetCredito(), vinculada, R.filial, R.credito);
        if (temDebito && temCredito)
            return true;
        if (!escolhe) {
            alertaContabil(QStringLiteral("Não irá gerar lançamentos na contabilidade! \r"
                                          "A conta contábil de crédito/débito não foi encontrada."));
            return false;
        }
        if (!temDebito) {
            TMessageUtil::MostrarInformacao(QStringLiteral("Favor informar a conta contábil de débito para este lançamento."));
            // A refused choice stops the run without a further alert. The choice goes straight
            // into R, like an account that was found.
            if (!planoRegistrado().EscolheConta(R.filial, QStringLiteral("D"), R.debito))
                return false;
        }
        if (!temCredito) {
            alertaContabil(QStringLiteral("Favor informar a conta contábil de crédito para este lançamento."));
            if (!planoRegistrado().EscolheConta(R.filial, QStringLiteral("C"), R.credito))
                return false;
        }
        return true;
    } catch (const std::exception& e) {
        alertaContabil(QStringLiteral("Não foi possível extrair as contas contábeis!\rMotivo: ") + MensagemDe(e));
        return false;
    }
}

// Pairs the wildcard tokens of the text with the filled-in formulas in order. Blank formulas are
// left out first, so with just the first and third filled, the third serves the second token.
QString TContabilBO::historico(const TIntcontabili& Regra, QString Texto)
{
    if (Texto.isEmpty())
        return Texto;
    // Tokens are collected once, before the first replacement, so a "*" inside an inserted value
    // is not taken for a token.
    const QStringList coringas = coringasDoHistorico(Texto);
    QStringList formulas;
    for (const QString& f : {Regra.GetFormulahistpd1(), Regra.GetFormulahistpd2(), Regra.GetFormulahistpd3(),
                             Regra.GetFormulahistpd4()})
        if (!f.trimmed().isEmpty())
            formulas << f.trimmed();
    // Stops at the shorter list: tokens without a formula stay in the text, and surplus formulas
    // are not evaluated.
    for (int i = 0; i < coringas.size() && i < formulas.size(); ++i) {
        try {
            Texto = TFuncoes::SubstituirTexto(Texto, coringas.at(i), avalia(formulas.at(i)));
        } catch (const std::exception& e) {
            // A formula that fails is alerted and its token left unfilled; the remaining ones are
            // still tried.
            alertaContabil(textoFormulaFalhou(formulas.at(i), e));
        }
    }
    return Texto;
}

// Finds the reduced account behind a rule's account code. "CR" and "AC" rows hold the number
// themselves, while "AT" rows name a table field that holds it. On false the caller treats the
// account as missing, whether or not an alert was shown here.
bool TContabilBO::resolveConta(const QString& Codigo, bool VinculadaFilial, const QString& Filial, int& Conta)
{
    // The pattern is the branch itself or "%" for any branch. "AT" rows match whatever their
    // branch, as their account comes from the positioned data.
    const std::unique_ptr<TIntcontacti> conta = TIntcontactiDao(conexao_).Retorna(
        TCondicaoSQL(QStringLiteral("WHERE CODCONTA = :CODCONTA AND ((CODEMPRESA LIKE :PADRAO) OR TIPOCODCONTA = 'AT')"),
                     {{QStringLiteral("CODCONTA"), Codigo},
                      {QStringLiteral("PADRAO"), VinculadaFilial ? Filial : QStringLiteral("%")}}));
    if (!conta)
        return false;
    const QString tipo = conta->GetTipocodconta();
    if (tipo == QLatin1String("CR") || tipo == QLatin1String("AC")) {
        // LIKE is a pattern match, so the branch is compared once more for equality.
        if (VinculadaFilial && conta->GetCodempresa() != Filial)
            return false;
        bool ok = false;
        // The whole text has to be an integer: " 1020 " gives 1020, whereas a blank or "10.20" is
        // alerted and refused.
        const int reduzida = conta->GetContaredu().trimmed().toInt(&ok);
        if (!ok) {
            alertaContabil(tipo == QLatin1String("CR")
                               ? QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado para "
                                                "representar uma conta reduzida, porém ele não possui uma conta "
                                                "reduzida válida!")
                               : QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado para "
                                                "representar um apelido de conta, porém ele não possui uma conta "
                                                "reduzida válida!"));
            return false;
        }
        Conta = reduzida;
        return true;
    }
    if (tipo == QLatin1String("AT")) {
        const QString falha = QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado para "
                                             "representar um apelido de tabela, porém não foi possível encontrar a "
                                             "tabela ou o campo indicado pelo mesmo!");
        try {
            // Reads the same source as the formulas, in upper case to match its keys.
            const QVariant valor = fonte_->ValorCampo(conta->GetTabela().toUpper(), conta->GetCampo().toUpper());
            bool ok = false;
            const int reduzida = valor.toInt(&ok);
            if (!valor.isValid() || !ok) {
                alertaContabil(falha);
                return false;
            }
            Conta = reduzida;
            // Zero or a negative number is no account. It is refused without an alert here, and
            // valoresEContas then asks the clerk or stops.
            return reduzida > 0;
        } catch (const std::exception&) {
            alertaContabil(falha);
            return false;
        }
    }
    alertaContabil(QStringLiteral("O campo \"TipoCodConta\" do registro corrente na tabela \"IntContaCtI\" não está "
                                  "configurado corretamente (AC, AT ou CR)!"));
    return false;
}

// Writes the rule as two LANCCTB rows of equal value, one per side. Failures inside the loop are
// alerted and don't reach the caller.
void TContabilBO::gravaLancamentos(const Regra& R, TVendaNF& Venda)
{
    const QDateTime movimento = TSessao::get()->RetornaDataMovimento();
    // The day comes from the session's movement date and the time from the clock: 5 March 2024 at
    // 14:07:09 gives "050324140709".
    const QString dataHora = movimento.toString(QStringLiteral("ddMMyy")) +
                             QTime::currentTime().toString(QStringLiteral("HHmmss"));
    // Drawn once for both rows, which are told apart by their sequence: 0 for the credit, 1 for
    // the debit.
    const int numeroLanc = TProceduresBD::get()->GerarNLancCtb();
    const TCadusua* usuario = TSessao::get()->RetornaUsuario();
    const QString nomeUsuario = usuario ? usuario->GetUsuario() : QString();
    const std::shared_ptr<const TParacad> paracad = TParametrosBO::get()->RetornaParacad();
    const bool auditoria = paracad && paracad->GetUsarlog() == QLatin1String("S");

    for (const auto& [sequencia, natureza, conta] :
         {std::tuple{0, QStringLiteral("C"), R.credito}, std::tuple{1, QStringLiteral("D"), R.debito}}) {
        try {
            TLancctb l;
            l.SetCodempresa(R.filial);
            l.SetNumerolanc(numeroLanc);
            l.SetSequencia(sequencia);
            l.SetContaredu(conta);
            // The analytic account is cut to 20 characters before it is stored.
            l.SetContaanal(planoRegistrado().ContaAnalitica(conta).left(20));
            // The same "D" on both rows; the side of the entry is in the natureza field.
            l.SetTipolanc(QStringLiteral("D"));
            l.SetCoddocto(Venda.Numnf);
            l.SetDt_lanc(Venda.DtEmissao);
            l.SetNatureza(natureza);
            l.SetValorlanc(R.valor);
            l.SetCodigohis(R.codigoHis);
            l.SetUsuario(nomeUsuario);
            l.SetDatahora(dataHora);
            l.SetNumord(R.numOrd);
            l.SetHistorico(R.historico);
            if (!TLancctbDao(conexao_).Inserir(l)) {
                alertaContabil(QStringLiteral("Não será realizada a integração contábil para esta NF! \r"
                                              "Não foi possível gravar os dados de natureza \"") +
                               natureza + QStringLiteral("\" na tabela \"LancCtb\"."));
                // Goes on to the other side and skips the audit log, since no row was written for
                // this one.
                continue;
            }
            // With user ANA, entry 51 and value 1234.5 the logged text is "UANANL51VLR1234,5".
            if (auditoria)
                TLogBO::get()->RegistraLog(QStringLiteral("LANCCTB"),
                                           l.GetCodempresa() + l.GetTipolanc() + l.GetCoddocto() + l.GetNumord(),
                                           QStringLiteral("U") + nomeUsuario + QStringLiteral("NL") +
                                               QString::number(numeroLanc) + QStringLiteral("VLR") + numeroCurto(R.valor),
                                           0, conexao_);
        } catch (const std::exception& e) {
            alertaContabil(QStringLiteral("Não será realizada a integração contábil para esta NF! \r"
                                          "Não foi possível gravar os dados na tabela \"LancCtb\".  \rMotivo: ") +
                           MensagemDe(e) + QStringLiteral("."));
        }
    }
}

// Stores the rule as a single row that carries both accounts, unlike the two rows of
// gravaLancamentos. Failures are alerted here and the run goes on.
void TContabilBO::gravaContabilizacaoFutura(const Regra& R, TVendaNF& Venda)
{
    const QString falha = QStringLiteral("Não será realizada a integração contábil para esta NF! \r"
                                         "Não foi possível gravar os dados na tabela \"ContabilizacaoFutura\".");
    try {
        const TPedidoc& cab = *Venda.vCabecalho;
        TFiliais* logada = TSessao::get()->RetornaFilial();
        const QString separador = QStringLiteral("$%$");
        const TCadusua* usuario = TSessao::get()->RetornaUsuario();
        TContabilizacaofutura f;
        f.SetCodempresa(R.filial);
        f.SetOrigemlancamento(QStringLiteral("07"));
        // The key ends with a separator too: branch 01, order type V, order 123 and customer 77
        // give "01$%$V$%$123$%$77$%$". Its branch is the one logged in, which may differ from the
        // branch posted to.
        f.SetChave((logada ? logada->GetCodempresa() : QString()) + separador + cab.GetTipopedido() + separador +
                   cab.GetCodpedido() + separador + cab.GetCodcliente() + separador);
        f.SetContaredudeb(R.debito);
        f.SetContareducred(R.credito);
        f.SetHistorico(R.historico);
        // Dated by the session's movement date, whereas gravaLancamentos uses the invoice's issue
        // date.
        f.SetDatalancamento(TSessao::get()->RetornaDataMovimento());
        f.SetValorlancamento(R.valor);
        f.SetUsuario(usuario ? usuario->GetUsuario() : QString());
        f.SetNumord(R.numOrd);
        f.SetSituacao(QString());
        if (!TContabilizacaofuturaDao(conexao_).Inserir(f))
            alertaContabil(falha);
    } catch (const std::exception& e) {
        alertaContabil(falha + QStringLiteral(" \rMotivo: ") + MensagemDe(e) + QStringLiteral("."));
    }
}
