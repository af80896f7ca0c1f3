/*
 * Turns an invoice that returns goods into a supplier credit row, and later tells whether that
 * credit was used or deletes it. A customer code is first resolved to a supplier code, the DAO
 * then reads or writes the row, and the log methods describe the change in the audit trail. The
 * instance has no state of its own here: branch and user come from the session, and writes use the
 * shared connection. The operations that save, check or delete wrap a failure in their own
 * message, so when one calls another the outer text is put around the inner one.
 */
#include "model/pedidos/parceiros/fornecedores/credito_fornecedor_controller.h"

#include "access/usuarios/cadusua.h"
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/excecao.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "model/pedidos/parceiros/fornecedores/credito_fornecedor.h"
#include "model/pedidos/parceiros/fornecedores/credito_fornecedor_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/auditoria/log_bo.h"

#include <memory>

namespace {

// Owns the single instance. It is empty until the first getInstancia and again after
// destruirInstancia, so a pointer obtained earlier must not be kept across the destruction.
std::unique_ptr<TCreditoFornecedorController> g_creditoFornecedor;

const char* const kTabelaLogCredito = "CREDITO_FORNECEDOR";

TSQLConnection* conexaoCredito()
{
    return TConexao::getInstancia()->GetConexao();
}

// Used both to print amounts and to compare them in RegistraLogAlteracao, so what counts as a
// changed value is decided by the two decimals of this mask.
QString valorCredito(double Valor)
{
    return formatarMascara(QStringLiteral("0.00"), Valor);
}

// A failure of the audit trail: its own text and class.
[[noreturn]] void falhaDoLogCredito(const std::exception& e)
{
    // The class of the cause is written into the text because the new object is a plain Exception;
    // the wrapper in SalvaCredito or ExcluiCredito would otherwise see just that class.
    throw Exception(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
}

}  // namespace

TCreditoFornecedorController* TCreditoFornecedorController::getInstancia()
{
    if (!g_creditoFornecedor)
        g_creditoFornecedor.reset(new TCreditoFornecedorController());
    return g_creditoFornecedor.get();
}

void TCreditoFornecedorController::destruirInstancia()
{
    g_creditoFornecedor.reset();
}

void TCreditoFornecedorController::RetornaFornecedorDoCliente(const QString& Codcliente, QString& Codfornec)
{
    // Cleared before anything else, so a blank customer or one without a supplier gives an empty
    // code and not the caller's old value. For the same reason Codcliente and Codfornec must not
    // be the same string.
    Codfornec.clear();
    // A blank code must not reach the query, where it could match a supplier whose CODCLIENTE is
    // blank too.
    if (Codcliente.trimmed().isEmpty())
        return;
    const auto fornecedor = TFornecedorDaoImpl(conexaoCredito())
                                .RetornaFornecedorCondicao(TCondicaoSQL(QStringLiteral("FORNECE.CODCLIENTE = :CODCLIENTE"),
                                                                        {{QStringLiteral("CODCLIENTE"), Codcliente}}));
    if (fornecedor)
        Codfornec = fornecedor->GetCodfornec();
}

int TCreditoFornecedorController::RetornaNovoId()
{
    return TFuncoesBD::ValorGenerator(conexaoCredito(), QStringLiteral("GEN_CREDITO_FORNECEDOR_ID"), false);
}

bool TCreditoFornecedorController::GeraCreditoNotaFiscal(const QString& Numnf, const QString& Serie, double Valor,
                                                         const QString& FormOrigem, const QString& Codcliente)
{
    // Checked before the session and the generator are touched, so a refused call uses up no id.
    if (Numnf.trimmed().isEmpty() || Serie.trimmed().isEmpty() || Codcliente.trimmed().isEmpty() || Valor == 0)
        return false;
    try {
        TSessao* sessao = TSessao::getInstancia();
        const QString filial = sessao->RetornaFilial()->GetCodempresa();
        const QString usuario = sessao->RetornaUsuario()->GetUsuario();
        QString codfornec;
        RetornaFornecedorDoCliente(Codcliente, codfornec);
        // The clock is read once, so the movement date and the inclusion date of the new row are
        // identical.
        const QDateTime agora = relogio::agora();

        TCreditoFornecedor credito;
        credito.SetId(RetornaNovoId());
        credito.SetCodEmpresa(filial);
        credito.SetCodEmpresaOrigem(filial);
        credito.SetCodFornec(codfornec);
        credito.SetTipoDocumento(QStringLiteral("51"));
        // The DAO finds the credit again by comparing this text with NUMNF || '-' || SERIE, so
        // both sides must keep the same form: number "1234" and series "1" give "1234-1".
        credito.SetDocumento(Numnf + QLatin1Char('-') + Serie);
        credito.SetTipoRegistro(QStringLiteral("C"));
        credito.SetTipoDocumentoBaixa(QStringLiteral("0"));
        credito.SetDocumentoBaixa(QStringLiteral("00000000"));
        credito.SetData_Movimento(agora);
        credito.SetData_Hora_Inclusao(agora);
        credito.SetValor_Movimento(Valor);
        // Zero marks the credit as unused: VerificaAproveitamento answers 1 for it until this
        // amount goes above 0, and 2 from then on.
        credito.SetValor_Aproveitado(0);
        credito.SetUsuario_Inclusao(usuario);
        credito.SetUsuario_Alteracao(usuario);
        credito.SetForm_Origem_Registro(FormOrigem);
        credito.SetHistorico(QString::fromUtf8("REFERENTE À NF DEVOLUÇÃO NÚMERO ") + Numnf + QString::fromUtf8(" E SÉRIE ") +
                             Serie + QLatin1Char('.'));
        // Operation 1 inserts the row and then logs it. A failure there already carries
        // SalvaCredito's message when the catch below adds this method's own.
        return SalvaCredito(&credito, 1);
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um erro ao gerar o crédito a partir da nota fiscal."), e);
    }
}

bool TCreditoFornecedorController::SalvaCredito(const TCreditoFornecedor* Credito, int Operacao,
                                                const TInformacoesCredito& Anterior)
{
    // Dispatches on Operacao: 1 inserts, 2 updates, and another value falls through to false with
    // nothing written. The log entry comes after the DAO reports success, so a refused write
    // leaves no entry. Anterior matters for operation 2 alone; left at its default, the log
    // compares the credit with an empty date, a value of 0 and an empty history.
    if (!Credito)
        return false;
    try {
        TCreditoFornecedorDao dao(conexaoCredito());
        if (Operacao == 1) {
            if (!dao.Inserir(*Credito))
                return false;
            RegistraLogCredito(*Credito, 0);
            return true;
        }
        if (Operacao == 2) {
            // Every key column selects the row with its own value, so none of
            // them can change through an update.
            const TCondicaoSQL chave(
                QStringLiteral("ID = :ID AND CODEMPRESA = :CODEMPRESA AND TIPODOCUMENTO = :TIPODOCUMENTO "
                               "AND DOCUMENTO = :DOCUMENTO AND CODFORNEC = :CODFORNEC AND TIPOREGISTRO = :TIPOREGISTRO "
                               "AND TIPODOCUMENTOBAIXA = :TIPODOCUMENTOBAIXA AND DOCUMENTOBAIXA = :DOCUMENTOBAIXA "
                               "AND CODEMPRESAORIGEM = :CODEMPRESAORIGEM"));
            if (!dao.Atualizar(*Credito, chave))
                return false;
            RegistraLogAlteracao(*Credito, Anterior);
            return true;
        }
        return false;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QString::fromUtf8("Houve um problema ao salvar o crédito do fornecedor."),
                                e);
    }
}

bool TCreditoFornecedorController::ExcluiCredito(int Id, const TCreditoFornecedor* Credito)
{
    if (Id <= 0)
        return false;
    try {
        // Set inside the lambda and returned after the transaction ends, because the lambda's own
        // return leaves just the lambda. An id that is not found therefore ends the transaction
        // normally and gives false.
        bool excluiu = false;
        // The caller's transaction, when it holds one, stays the caller's
        // to end; a row deleted without its log line never stays.
        conexaoCredito()->ExecutarEmTransacao([&] {
            TCreditoFornecedorDao dao(conexaoCredito());
            QVariant existe;
            const TCondicaoSQL doId(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), Id}});
            dao.RetornarCampo(doId, QStringLiteral("*"), existe, false);
            if (!existe.toBool())
                return;
            dao.Excluir(doId);
            excluiu = true;
            // Logged after the delete but inside the same transaction: an exception from the log
            // leaves the lambda and reaches the transaction code before the outer catch rewords
            // it. With a null Credito the row is deleted without an entry.
            if (Credito)
                RegistraLogCredito(*Credito, 1);
        });
        return excluiu;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QString::fromUtf8("Houve um problema ao excluir o crédito do fornecedor."), e);
    }
}

int TCreditoFornecedorController::VerificaCreditoNotaFiscal(const QString& Codempresa, const QString& Tipopedido,
                                                            const QString& Codcliente, const QString& Codpedido)
{
    // The loop goes over pointers so that the four strings are not copied. One blank argument is
    // enough to answer 0, the same answer as for no credit.
    for (const QString* t : {&Codempresa, &Tipopedido, &Codcliente, &Codpedido}) {
        if (t->trimmed().isEmpty())
            return 0;
    }
    try {
        QString codfornec;
        RetornaFornecedorDoCliente(Codcliente, codfornec);
        // A customer with no supplier arrives here with an empty codfornec, which the DAO answers
        // with 0 without running its query.
        return TCreditoFornecedorDao(conexaoCredito()).VerificaAproveitamento(Codempresa, Tipopedido, codfornec, Codpedido);
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um erro ao verificar se a nota fiscal aproveitou crédito."), e);
    }
}

bool TCreditoFornecedorController::ExcluiCreditoNotaFiscal(TSQLConnection* Conexao, const QString& Codempresa,
                                                           const QString& Codcliente, const QString& Codpedido,
                                                           const QString& Tipopedido)
{
    if (Codempresa.trimmed().isEmpty() || Tipopedido.trimmed().isEmpty() || Codpedido.trimmed().isEmpty())
        return false;
    try {
        // Absent and empty mean different things to the DAO. A blank customer leaves the optional
        // absent and the credit is searched across suppliers; a given customer without a supplier
        // makes it an empty string, which still filters on CODFORNEC and so keeps another
        // supplier's credit from being picked.
        std::optional<QString> codfornec;
        if (!Codcliente.trimmed().isEmpty()) {
            codfornec.emplace();
            RetornaFornecedorDoCliente(Codcliente, *codfornec);
        }
        const auto credito =
            TCreditoFornecedorDao(Conexao).RetornaCreditoNotaFiscal(Codempresa, Tipopedido, Codpedido, codfornec);
        if (!credito)
            return false;
        // The credit read above stays owned here until the call returns, so the log can still
        // describe the row once it has been deleted.
        return ExcluiCredito(credito->GetId(), credito.get());
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QString::fromUtf8("Houve um erro ao excluir o crédito da nota fiscal."), e);
    }
}

QString TCreditoFornecedorController::RetornaChaveLog(const TCreditoFornecedor& Credito)
{
    // The parts are joined without separators, so their order is the format of the key and
    // changing it would detach new entries from those already logged. Branch "01", supplier
    // "00012", type "51", document "1234-1", settlement "0" and "00000000", and record type "C"
    // give "0100012511234-1000000000C". The row's Id is not part of it.
    return Credito.GetCodEmpresa() + Credito.GetCodFornec() + Credito.GetTipoDocumento() + Credito.GetDocumento() +
           Credito.GetTipoDocumentoBaixa() + Credito.GetDocumentoBaixa() + Credito.GetTipoRegistro();
}

void TCreditoFornecedorController::RegistraLogCredito(const TCreditoFornecedor& Credito, int Acao)
{
    try {
        // The record type chooses which document names the row. A "C" row included with document
        // "1234-1" starts "Inclusão do crédito 1234-1"; an "M" row excluded with settlement
        // document "555-1" starts "Exclusão da baixa de crédito 555-1", and gets a further
        // sentence below with its Documento.
        const bool credito = Credito.GetTipoRegistro() == QLatin1String("C");
        QString texto = Acao == 0 ? QString::fromUtf8("Inclusão") : QString::fromUtf8("Exclusão");
        texto += credito ? QString::fromUtf8(" do crédito ") + Credito.GetDocumento()
                         : QString::fromUtf8(" da baixa de crédito ") + Credito.GetDocumentoBaixa();
        texto += QStringLiteral(", do fornecedor ") + Credito.GetCodFornec() + QStringLiteral(", no valor de R$ ") +
                 valorCredito(Credito.GetValor_Movimento()) + QStringLiteral(" na filial ") + Credito.GetCodEmpresa() +
                 QLatin1Char('.');
        if (!credito)
            texto += QStringLiteral(" Baixa referente ao documento ") + Credito.GetDocumento() +
                     QStringLiteral(" da filial ") + Credito.GetCodEmpresa() + QLatin1Char('.');
        if (Acao == 0)
            texto += QString::fromUtf8("Empresa de origem do crédito:") + Credito.GetCodEmpresaOrigem() + QLatin1Char('.');
        TLogBO::getInstancia()->RegistraLog(QString::fromLatin1(kTabelaLogCredito), RetornaChaveLog(Credito), texto,
                                            Acao, conexaoCredito());
    } catch (const std::exception& e) {
        falhaDoLogCredito(e);
    }
}

void TCreditoFornecedorController::RegistraLogAlteracao(const TCreditoFornecedor& Credito,
                                                        const TInformacoesCredito& Anterior)
{
    try {
        // Builds the text from just the fields that differ, so an update that changes none of the
        // three still leaves an entry with this opening alone.
        QString texto = QString::fromUtf8("Alterações no crédito: ");
        if (Anterior.Data_Movimento != Credito.GetData_Movimento())
            texto += QStringLiteral("Data: de ") + formatoBR::data(Anterior.Data_Movimento.date()) +
                     QStringLiteral(" para ") + formatoBR::data(Credito.GetData_Movimento().date()) +
                     QStringLiteral(". ");
        // The formatted texts are compared, not the doubles, so differences below the printed
        // cents are not reported: 10.001 and 10.004 both print with 10 and 00 and count as equal.
        if (valorCredito(Anterior.Valor_Movimento) != valorCredito(Credito.GetValor_Movimento()))
            texto += QStringLiteral("Valor: de R$ ") + valorCredito(Anterior.Valor_Movimento) +
                     QStringLiteral(" para ") + valorCredito(Credito.GetValor_Movimento()) + QStringLiteral(". ");
        if (Anterior.Historico != Credito.GetHistorico())
            texto += QString::fromUtf8("Histórico: de ") + Anterior.Historico + QStringLiteral(" para ") +
                     Credito.GetHistorico() + QLatin1Char('.');
        // The text is cut to 250 characters. The history comes last, so a long one loses its end
        // before the date or value is affected.
        TLogBO::getInstancia()->RegistraLog(QString::fromLatin1(kTabelaLogCredito), RetornaChaveLog(Credito),
                                            texto.left(250), 2, conexaoCredito());
    } catch (const std::exception& e) {
        falhaDoLogCredito(e);
    }
}

int TCreditoFornecedorController::SituacaoCreditoNota(const QString& Codempresa, const QString& Tipopedido,
                                                      const QString& Codpedido, const QString& Codcliente)
{
    // The customer moves from last to third place. The arguments are all strings, so a wrong order
    // would compile and simply find no credit or the wrong one.
    return VerificaCreditoNotaFiscal(Codempresa, Tipopedido, Codcliente, Codpedido);
}

bool TCreditoFornecedorController::ExcluiCreditoNota(TSQLConnection* Conexao, const QString& Codempresa,
                                                     const QString& Tipopedido, const QString& Codpedido,
                                                     const QString& Codcliente)
{
    // Same reordering as above: Codcliente goes from last to second place after the connection,
    // and Tipopedido from second to last.
    return ExcluiCreditoNotaFiscal(Conexao, Codempresa, Codcliente, Codpedido, Tipopedido);
}
