/*
 * Posts an invoice to the accounts by walking the integration rules of its operation.
 * FGerarContabil opens the data sets on the invoice, then for each rule checks the period, takes
 * an entry number, and lets FExtrai_IntContabilI work out value, history and accounts before
 * anything is written. Formulas reach the data through avalia and FCarregaVar, which look up the
 * queries held under dono_ by name. The members regras_ and tpContabPosterior_ are set by
 * FGerarContabil and read during extraction, so extraction cannot run before them. Nothing here
 * commits or rolls back.
 */
#include "invoicing/issuing/money/contabil_fatura.h"

#include "core/db/field.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/avaliador_formula.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "model/pedidos/parceiros/clientes/compcliente_dao.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/fiscal/contabil/contabil_bo.h"
#include "model/fiscal/contabil/integracao_contabil_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pagamentos/caixa/contabilizacaofutura_dao.h"
#include "model/pagamentos/caixa/lancctb.h"
#include "model/pagamentos/caixa/lancctb_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/financeiro/paractb.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/financeiro/contact_dao.h"
#include "rotinas/financeiro/rotinas_contabeis.h"

#include <QDateTime>

namespace {

// A name added here becomes readable by every formula. The spelling must match the names passed to
// conjunto, though case does not count.
const char* const kConjuntos[] = {"PedidoC", "NfSaidC", "Cliente", "CompCliente"};

QString quebra() { return QStringLiteral("\r"); }

}  // namespace

TContabilFatura::TContabilFatura(TMotorFatura& Motor) : m_(Motor)
{
    for (const char* nome : kConjuntos) {
        // The query belongs to dono_, which deletes it with its other children; no one else may
        // delete it.
        auto* q = new TSQLQuery(m_.Conexao(), &dono_);
        q->setObjectName(QString::fromLatin1(nome));
    }
}

// Defined here because the header only declares TSQLQuery, and the unique_ptr members need the
// full type to destroy it.
TContabilFatura::~TContabilFatura() = default;

TSQLQuery& TContabilFatura::conjunto(const QString& Nome)
{
    for (QObject* filho : dono_.children())
        if (filho->objectName().compare(Nome, Qt::CaseInsensitive) == 0)
            return *static_cast<TSQLQuery*>(filho);
    // An unknown name is an error here, since the callers are methods of this class; FCarregaVar,
    // which takes names from formulas, answers null instead.
    throw Exception(QStringLiteral("Conjunto de dados %1 não encontrado.").arg(Nome));
}

std::unique_ptr<formula::TExpression>
TContabilFatura::FCarregaVar(const QString& Identificador, std::unique_ptr<formula::TParameterList>& Parametros)
{
    if (Parametros)
        throw formula::EExpression(QStringLiteral("Identifier %1 does not require parameters").arg(Identificador));
    // Upper case comes first so that the prefix is removed in whatever case it was typed:
    // "Tab_Cliente.Nome" becomes "CLIENTE.NOME", then table CLIENTE and field NOME. A name with no
    // dot has no field and gives null.
    QString nome = Identificador.toUpper();
    nome.remove(QStringLiteral("TAB_"));
    const int ponto = nome.indexOf(QLatin1Char('.'));
    const QString tabela = ponto < 0 ? nome : nome.left(ponto);
    const QString campo = ponto < 0 ? QString() : nome.mid(ponto + 1).trimmed();
    if (campo.isEmpty())
        return nullptr;
    TSQLQuery* q = nullptr;
    for (QObject* filho : dono_.children())
        if (filho->objectName().compare(tabela, Qt::CaseInsensitive) == 0)
            q = static_cast<TSQLQuery*>(filho);
    TField* f = q ? q->FindField(campo) : nullptr;
    if (!f)
        return nullptr;
    // The value is copied into a literal as it stands now, so the expression does not follow the
    // query if it moves later. Dates and times go in as text, and a field of a type not listed
    // gives null.
    switch (f->Tipo()) {
    case db::TipoCampo::Numerico:
        return std::make_unique<formula::TFloatLiteral>(f->AsFloat());
    case db::TipoCampo::Inteiro:
    case db::TipoCampo::Inteiro64:
        return std::make_unique<formula::TIntegerLiteral>(f->AsInteger());
    case db::TipoCampo::Texto:
    case db::TipoCampo::Memo:
    case db::TipoCampo::DataHora:
    case db::TipoCampo::Data:
    case db::TipoCampo::Hora:
        return std::make_unique<formula::TStringLiteral>(f->AsString());
    default:
        return nullptr;
    }
}

QString TContabilFatura::avalia(const QString& Formula)
{
    QString resultado;
    // The evaluator calls back for each identifier it cannot resolve as plain syntax, and the
    // answer comes back as text, which a value formula still has to pass through FValorTexto.
    FCalculaFormula(
        Formula, resultado,
        [this](void*, const QString& Identificador, std::unique_ptr<formula::TParameterList>& Parametros) {
            return FCarregaVar(Identificador, Parametros);
        },
        this);
    return resultado;
}

bool TContabilFatura::FVerifica_PeriodoLancCtb(const QString& EmpresaCtb, const QString& DataEmissao)
{
    TSQLQuery q(m_.Conexao());
    TFiliaisDao(m_.Conexao()).PreparaPeriodoLancamentos(q);
    return FVerificaPeriodoContabil(q, EmpresaCtb, DataEmissao,
                                    QStringLiteral("Data de Emissão fora do período de lançamentos.") + quebra()
                                        + QStringLiteral("Não será realizada a integração contábil dessa(s) nota(s)."));
}

int TContabilFatura::FCalcula_NumeroLanc_Empresa()
{
    TSQLQuery q(m_.Conexao());
    return FProximoLancCtb(q);
}

void TContabilFatura::PPosicionaPossiveisTabelasIntCtb(const QString& EmpresaCtb)
{
    TSQLQuery& q = conjunto(QStringLiteral("CompCliente"));
    // Closed before the table is looked for, so that the early return does not leave the row of an
    // earlier rule open.
    q.Close();
    // An installation without the table has no customer accounts to alias.
    if (!TFuncoesBD::ExisteTabela(m_.Conexao(), QStringLiteral("COMPCLIENTE")))
        return;
    TCompclienteDao(m_.Conexao()).AbreDoCliente(q, EmpresaCtb, m_.Entrada().Campos().CodCliente);
}

bool TContabilFatura::FExtrai_IntContabilI(const QString& EmpresaCtb, QString& ContaCredito, QString& Historico,
                                           double& Valor, QString& CodigoHis, QString& ContaDebito)
{
    // Cleared first, so a value formula that fails leaves nothing of the previous rule in the
    // caller's variables.
    ContaCredito.clear();
    Historico.clear();
    Valor = 0;
    CodigoHis.clear();
    ContaDebito.clear();
    // Needs regras_ open and standing on a rule; the pointer is not tested.
    TSQLQuery& regra = *regras_;
    try {
        // Only the value formula is inside the try: its failure is told and gives false, while one
        // in a history formula below goes up to the caller.
        Valor = FValorTexto(avalia(regra.FieldByName(QStringLiteral("FORMULA")).AsString()));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Não irá realizar integração contábil para esta NF.") + quebra()
            + QStringLiteral("Motivo: Não conseguiu calcular o valor do lançamento contábil (") + MensagemDe(e)
            + QStringLiteral(").") + quebra()
            + QStringLiteral("Favor verificar a validade dessa fórmula no cadastro de tipo de operações."));
        return false;
    }

    QStringList formulas;
    // Columns are tried as FORMULAHISTPD1, 2, 3 and on until one does not exist. Blank ones are
    // skipped without holding a place: if 1 is blank and 2 is filled, formula 2 serves the first
    // mark of the history.
    for (int n = 1;; ++n) {
        TField* f = regra.FindField(QStringLiteral("FORMULAHISTPD%1").arg(n));
        if (!f)
            break;
        QString texto = f->AsString();
        if (texto.trimmed().isEmpty())
            continue;
        formulas << texto.remove(QStringLiteral("TAB_"));
    }

    // Padded to five digits to match the history code, so "7" is looked up as "00007"; a longer
    // code is not cut.
    CodigoHis = regra.FieldByName(QStringLiteral("CODIGOHIS")).AsString().trimmed().rightJustified(5, QLatin1Char('0'));
    Historico = THistctbDao(m_.Conexao()).DescricaoHistorico(CodigoHis);
    const QStringList marcas = TContabilBO::CoringasDoHistorico(Historico);
    // Marks and formulas are paired by position up to the shorter list, so marks beyond the last
    // formula are not replaced here and spare formulas are not evaluated.
    for (int i = 0; i < marcas.size() && i < formulas.size(); ++i)
        Historico = TFuncoes::SubstituirTexto(Historico, marcas.at(i), avalia(formulas.at(i)));

    int credito = 0;
    int debito = 0;
    // The accounts are checked after the history is built, so on a false return here the history,
    // its code and the value are already filled but the accounts are still empty.
    if (!FValidaContasIntegracaoDbx(&regra, IntContaCtI(), &dono_, EmpresaCtb, contasPorFilial(),
                                    tpContabPosterior_ == QLatin1String("1"), credito, debito)) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Não irá gerar Lançamentos na Contabilidade, porque a Conta "
                                                       "Contábil de Crédito ou a de Débito não foi encontrada."));
        return false;
    }
    ContaCredito = QString::number(credito);
    ContaDebito = QString::number(debito);
    return true;
}

bool TContabilFatura::PGrava_LancCtb(const QString& EmpresaCtb, int Sequencia, const QString& Historico,
                                     const QString& NumOrd, const QString& DataHora, const QString& Usuario,
                                     const QString& CodigoHis, double Valor, const QString& Natureza,
                                     const QString& DataLancamento, const QString& CodDocto, const QString& TipoLanc,
                                     const QString& ContaRedu, int NumeroLanc)
{
    bool ok = false;
    // An account that is not a number becomes 0, and the analytic account is then looked up for 0.
    int reduzida = ContaRedu.trimmed().toInt(&ok);
    if (!ok)
        reduzida = 0;
    const QString analitica = TContactDao(m_.Conexao()).ContaAnaliticaDaReduzida(reduzida).left(20);
    TLancctb l;
    l.SetCodempresa(EmpresaCtb);
    l.SetNumerolanc(NumeroLanc);
    l.SetSequencia(Sequencia);
    l.SetContaredu(reduzida);
    l.SetContaanal(analitica);
    l.SetTipolanc(TipoLanc);
    l.SetCoddocto(CodDocto);
    l.SetDt_lanc(QDateTime(conversaoTexto::lerData(DataLancamento).value_or(QDate()), QTime(0, 0)));
    l.SetNatureza(Natureza);
    l.SetValorlanc(Valor);
    l.SetCodigohis(CodigoHis);
    l.SetUsuario(Usuario);
    l.SetDatahora(DataHora);
    l.SetNumord(NumOrd);
    l.SetHistorico(Historico);
    try {
        // A refusal by return value is turned into an exception so that it takes the same path as
        // a database error: a message and false.
        if (!TLancctbDao(m_.Conexao()).Inserir(l))
            throw Exception(QStringLiteral("Não foi possível gravar o lançamento contábil %1.").arg(NumeroLanc));
        // The account balances follow every line written.
        TStoredProc saldos(m_.Conexao());
        saldos.StoredProcName = QStringLiteral("ATUALIZA_SALDOSCB");
        TLinhaLancamentoContabil nova;
        nova.CodEmpresa = EmpresaCtb;
        nova.NumeroLanc = NumeroLanc;
        nova.Sequencia = Sequencia;
        nova.Natureza = Natureza;
        nova.Dt_Lanc = l.GetDt_lanc();
        nova.ContaAnal = analitica;
        nova.ContaRedu = reduzida;
        nova.ValorLanc = Valor;
        // The blank line stands for the state before, as an inserted row has none. If this step
        // fails the row above has already been inserted, and undoing it is left to the caller's
        // transaction.
        PGravaLancamentoContabil(saldos, TLinhaLancamentoContabil{}, nova, QStringLiteral("I"));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Atenção... A integração contábil dessa nota não poderá ser incluída. Motivo:\r")
            + MensagemDe(e));
        return false;
    }
    return true;
}

void TContabilFatura::PGravaContabilizacaoFutura(const QString& EmpresaCtb, const QString& ContaDebito,
                                                 const QString& Historico, const QString& NumOrd, double Valor,
                                                 const QString& ContaCredito)
{
    // The key joins branch, type, order and customer, each followed by the separator: branch 01,
    // order 123 and customer 9 give "01$%$51$%$123$%$9$%$". Anything that splits it depends on
    // this order.
    const QString separador = QStringLiteral("$%$");
    const QString chave = TMotorFatura::Filial() + separador + QStringLiteral("51") + separador
                          + m_.Entrada().Campos().CodPedido + separador + m_.Entrada().Campos().CodCliente + separador;
    // Dated by the movement date, whereas the rows written at once carry the issue date.
    TContabilizacaofuturaDao(m_.Conexao())
        .InsereLancamentoFatura(EmpresaCtb, chave, ContaDebito.trimmed().toInt(), ContaCredito.trimmed().toInt(),
                                Historico, QDateTime(TMotorFatura::DataMovimento(), QTime(0, 0)), Valor,
                                ValoresLogin().UsuarioLogado, NumOrd);
}

void TContabilFatura::PGravaNumOrdCtb(const QString& NumOrd, const QString& CodEmpresa, const QString& Serie,
                                      const QString& NumNF)
{
    try {
        TNfsaidcDao(m_.Conexao()).GravaNumeroOrdemContabil(NumOrd, CodEmpresa, NumNF, Serie);
    } catch (const std::exception& e) {
        // Raised again with the field named, so a failed stamp stops the posting instead of
        // passing for a false.
        throw Exception(QStringLiteral("Ocorreu um erro ao atualizar o campo \"NFSAIDC.NUMORDCTB\": ") + quebra()
                        + MensagemDe(e));
    }
}

bool TContabilFatura::FGerarContabil()
{
    // One number is taken for the whole invoice, shared by its entries and stamped on the header
    // at the end; 345 becomes "000000000345".
    const QString numOrd =
        QString::number(TProceduresBD::get()->GerarNumOrdProcedimento(m_.Conexao())).rightJustified(12, QLatin1Char('0'));
    const QString filial = TMotorFatura::Filial();
    const QString numNF = m_.Visao().Texto(QStringLiteral("NumNotaFiscal"));
    const QString serie = m_.Numeracao().SerieAtual();
    const QString emissao = m_.Visao().Texto(QStringLiteral("Dt_Emissao"));
    const QString codOper = m_.Entrada().Campos().CodOper;

    // The data sets the formulas read, on the invoice being posted.
    const auto fechado = [this](const char* Nome) -> TSQLQuery& {
        // Closed before it is opened again, since the object may have been used for another
        // invoice.
        TSQLQuery& q = conjunto(QString::fromLatin1(Nome));
        q.Close();
        return q;
    };
    // CompCliente is not opened with these three because it depends on the accounting company,
    // which can change from rule to rule.
    TPedidocDaoImpl(m_.Conexao()).AbrePedidoNota(fechado("PedidoC"), filial, m_.Entrada().Campos().CodPedido);
    TNfsaidcDao(m_.Conexao()).AbreNota(fechado("NfSaidC"), filial, numNF, serie);
    TClienteDao(m_.Conexao()).AbreCliente(fechado("Cliente"), m_.Entrada().Campos().CodCliente);

    // Must be known before the loop: it decides how the accounts are checked and which kind of
    // entry is written.
    tpContabPosterior_ =
        TIntcontabilcDao(m_.Conexao()).TipoContabilizacaoPosterior(filial, codOper).toString().trimmed();
    regras_ = std::make_unique<TSQLQuery>(m_.Conexao());
    TIntcontabiliDao(m_.Conexao()).AbreRegrasDaOperacao(*regras_, filial, codOper);
    const QString usuario = ValoresLogin().UsuarioLogado;
    for (; !regras_->Eof(); regras_->Next()) {
        const QString deRegra = regras_->FieldByName(QStringLiteral("CODEMPRESAINTCTB")).AsString().trimmed();
        // A rule that names no accounting company uses the first two characters of the branch, so
        // "0103" gives "01".
        const QString empresaCtb = deRegra.isEmpty() ? filial.left(2) : deRegra;
        // Rows of earlier rules may already be written when this returns false, and the header is
        // not stamped; the caller must treat false as a reason to undo the transaction.
        if (!FVerifica_PeriodoLancCtb(empresaCtb, emissao))
            return false;
        // Taken once per rule, so that its credit and debit lines share the number and differ only
        // by sequence, 0 and 1.
        const int numeroLanc = FCalcula_NumeroLanc_Empresa();
        PPosicionaPossiveisTabelasIntCtb(empresaCtb);
        QString credito, historico, codigoHis, debito;
        double valor = 0;
        if (!FExtrai_IntContabilI(empresaCtb, credito, historico, valor, codigoHis, debito))
            return false;
        // A rule worth nothing writes no entry but does not stop the ones after it.
        if (valor == 0)
            continue;
        const QString movimento = TMotorFatura::DataMovimento().toString(QStringLiteral("dd/MM/yyyy"));
        // Day, month and two-digit year of the movement date are joined to the clock time:
        // 05/03/2030 at 14:30:15 gives "050330143015".
        const QString dataHora = movimento.mid(0, 2) + movimento.mid(3, 2) + movimento.mid(8, 2)
                                 + relogio::agora().toString(QStringLiteral("hhmmss"));
        // The credit goes first and the debit is not tried if it is refused. A type other than "1"
        // or "2" writes no entry, yet the loop goes on.
        if (tpContabPosterior_ == QLatin1String("1")) {
            // A row refused has told the clerk why: the integration stops
            // and its rows go.
            if (!PGrava_LancCtb(empresaCtb, 0, historico, numOrd, dataHora, usuario, codigoHis, valor,
                                QStringLiteral("C"), emissao, numNF, QStringLiteral("D"), credito, numeroLanc)
                || !PGrava_LancCtb(empresaCtb, 1, historico, numOrd, dataHora, usuario, codigoHis, valor,
                                   QStringLiteral("D"), emissao, numNF, QStringLiteral("D"), debito, numeroLanc))
                return false;
        } else if (tpContabPosterior_ == QLatin1String("2")) {
            PGravaContabilizacaoFutura(empresaCtb, debito, historico, numOrd, valor, credito);
        }
    }
    // Reached even when there were no rules or all were worth zero, so a stamped header does not
    // prove that entries exist.
    PGravaNumOrdCtb(numOrd, filial, serie, numNF);
    return true;
}
