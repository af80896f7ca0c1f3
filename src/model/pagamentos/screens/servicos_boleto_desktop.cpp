/*
 * Connects the slip routines to the desktop: choosing the account, choosing the destination,
 * mailing and printing. Registrar publishes one instance in Registro<IServicosBoleto>, through
 * which callers reach it. Both account choices open the same dialog and differ in what they set on
 * it beforehand. Mailing reports failures as texts in its result, while printing raises them as
 * exceptions.
 */
#include "model/pagamentos/screens/servicos_boleto_desktop.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/interface/formulario_email.h"
#include "core/screens/dialogo_modal.h"
#include "model/pagamentos/boleto/titulo_boleto.h"
#include "model/pagamentos/screens/escolha_banco_boleta.h"
#include "printing/screens/tela_imp.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

namespace {

// Never returns an empty text, because EnviarEmails uses an empty entry to mean that the message
// was sent.
QString motivoFalha(const std::exception& Erro)
{
    const QString texto = QString::fromUtf8(Erro.what()).trimmed();
    return texto.isEmpty() ? QStringLiteral("E-mail não enviado.") : texto;
}

// One slip a page, in the order given.
void desenharBoletos(QPrinter& Impressora, const std::vector<TgbTitulo>& Titulos)
{
    QPainter pintor;
    // begin() already opens the first page, so the loop asks for a new one from the second slip
    // on: three slips make two page breaks.
    if (!pintor.begin(&Impressora))
        throw Exception(QStringLiteral("Não foi possível abrir a impressora dos boletos."));
    // The resolution is in dots per inch and an inch is 25.4 mm, so this is dots per millimetre:
    // 600 / 25.4 is about 23.6.
    const double escala = Impressora.resolution() / 25.4;
    for (size_t i = 0; i < Titulos.size(); ++i) {
        if (i > 0)
            Impressora.newPage();
        Titulos[i].Desenhar(pintor, escala);
    }
    pintor.end();
}

}  // namespace

void TServicosBoletoDesktop::Registrar(TSQLConnection* Conexao)
{
    // Built on the first call with that call's connection; later calls register the same object
    // again and their Conexao is not used. Being static, it outlives the pointer kept by the
    // registry.
    static TServicosBoletoDesktop servicos(Conexao);
    Registro<IServicosBoleto>::registrar(&servicos);
}

bool TServicosBoletoDesktop::FEscolheConta(const QString& CodDocto, int Modo, TContaBoleto& Conta)
{
    // Without a connection of its own, the service takes the application's shared one at the
    // moment of use.
    TfEscolhaBancoBoleta dialogo(conexao_ ? conexao_ : TConexao::getInstancia()->GetConexao());
    dialogo.CodDocto = CodDocto;
    return dialogo.FEscolheConta(Conta.CodBanco, Conta.Agencia, Conta.Conta, Conta.VariacaoCarteira, Conta.NoConvenio,
                                 Conta.Carteira, Conta.Modelo, Modo);
}

bool TServicosBoletoDesktop::FDefineBancoBoleto(int QtdeDocumentos, bool Matricial, TContaBoleto& Conta)
{
    TfEscolhaBancoBoleta dialogo(conexao_ ? conexao_ : TConexao::getInstancia()->GetConexao());
    dialogo.VfContDocs = QtdeDocumentos;
    dialogo.Origem = Matricial ? 1 : 0;
    // Modo 0 makes the dialog warn when the branch has no collection parameters.
    return dialogo.FEscolheConta(Conta.CodBanco, Conta.Agencia, Conta.Conta, Conta.VariacaoCarteira, Conta.NoConvenio,
                                 Conta.Carteira, Conta.Modelo, 0);
}

// Borrows the print destination screen, changing its title and locking its configuration for this
// one run. Both are put back on the normal path and on an exception, or the next user of the
// screen would find them changed.
QString TServicosBoletoDesktop::EscolheDestino()
{
    TTelaImp* tela = TTelaImp::TelaImp();
    const QString titulo = tela->windowTitle();
    tela->setWindowTitle(QStringLiteral("Boleto Bancário - ") + titulo);
    tela->BloqueiaConfiguracao = true;
    QString opcao;
    try {
        opcao = tela->Executar();
    } catch (...) {
        tela->setWindowTitle(titulo);
        tela->BloqueiaConfiguracao = false;
        throw;
    }
    tela->setWindowTitle(titulo);
    tela->BloqueiaConfiguracao = false;
    return opcao;
}

// Returns one entry per message in the same order: empty for a sent one, otherwise the reason it
// failed. Callers can match results to messages by index.
QStringList TServicosBoletoDesktop::EnviarEmails(const QList<TEmailBoleto>& Mensagens)
{
    QStringList motivos;
    std::unique_ptr<IFormularioEmail> email;
    try {
        // One form for the run: an account that sends by SMTP without a
        // server is configured once, before the first message.
        email = IFormularioEmail::Criar();
        if (email->OpcaoEnvio() == 0 && email->ServidorSMTP().trimmed().isEmpty())
            email->Configurar();
    } catch (const std::exception& e) {
        // If the form cannot be created or configured, nothing is sent, and the same reason is
        // repeated for each message to keep the lists equally long.
        for (qsizetype i = 0; i < Mensagens.size(); ++i)
            motivos << motivoFalha(e);
        return motivos;
    }
    for (const TEmailBoleto& m : Mensagens) {
        // Caught per message, so one bad address does not stop the rest of the run.
        try {
            email->DefinirMensagem(m.Endereco, m.Assunto, m.Corpo, false, false);
            email->DefinirAnexo(m.Anexo);
            email->Enviar();
            motivos << QString();
        } catch (const std::exception& e) {
            motivos << motivoFalha(e);
        }
    }
    return motivos;
}

void TServicosBoletoDesktop::ImprimirBoletos(const std::vector<TgbTitulo>& Titulos, const QString& Impressora,
                                             bool Visualizar)
{
    if (Titulos.empty())
        return;
    QPrinter impressora(QPrinter::HighResolution);
    // A blank name leaves the printer that QPrinter picked by default.
    if (!Impressora.trimmed().isEmpty())
        impressora.setPrinterName(Impressora.trimmed());
    if (Visualizar) {
        QPrintPreviewDialog preview(&impressora);
        preview.setObjectName(QStringLiteral("PreviewBoletos"));
        preview.setWindowTitle(QStringLiteral("Boleto Bancário"));
        // The preview emits this each time it needs the pages, so the slips are drawn again on the
        // printer it passes. Titulos can be held by reference because the dialog runs inside this
        // call.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&Titulos](QPrinter* Destino) { desenharBoletos(*Destino, Titulos); });
        dialogoModal::executar(preview);
        // Printing from the preview is done by its own dialog; drawing again here would print the
        // slips twice.
        return;
    }
    desenharBoletos(impressora, Titulos);
}
