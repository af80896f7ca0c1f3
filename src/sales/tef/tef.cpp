/*
 * Holds what card-payment drivers share: operations that answer false unless a driver overrides
 * them, rounding to cents, and the operator's message. PMensagemOperador builds the lines and
 * sends them either to a blocking box or to the timed window. The open flag is shared with that
 * window's callback, which clears it when the window closes.
 */
#include "sales/tef/tef.h"

#include "core/texto/formato_br.h"
#include "sales/tef/funcoes_tef.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

TTef::TTef() : mensagemAberta_(std::make_shared<bool>(false)) {}

TTef::~TTef() = default;

bool TTef::FRetornaDocumento(QString&) { return false; }
bool TTef::FModuloAdministrativo(int, QString) { return false; }
bool TTef::FConsultaCheque(int, QString, QString, double, QString, QString, QDate, QString, QString, QString, QString,
                           QString, QString, QString)
{
    return false;
}
bool TTef::FRealizaTransacao(int, QString, QString, double) { return false; }
bool TTef::FConfirmaTransacao(int) { return false; }
bool TTef::FNaoConfirmaTransacao(int) { return false; }
bool TTef::FCancelaTransacao(int, QString, double, QString, QString, QDate, QString) { return false; }
bool TTef::FGerenciadorAtivo(int) { return false; }
bool TTef::FVerificaTransacaoPendente() { return false; }
bool TTef::PVerificaUltimaTransacao() { return false; }
bool TTef::FFuncao300(QString) { return false; }
bool TTef::FPagamento(int, QString) { return false; }

int TTef::FMensagem(const QString& Mensagem, int Tipo, int Botoes, int HelpCtx)
{
    return FMensagemModal(Mensagem, Tipo, Botoes, HelpCtx);
}

// Rounds instead of cutting off: 19.99 * 100 is slightly below 1999 in floating point and would
// otherwise become 1998. Halves go away from zero.
int TTef::FArredonda(double Valor)
{
    return static_cast<int>(std::llround(Valor));
}

// The list has four entries whatever is missing, so each kind of line keeps its place.
QStringList TTef::linhasMensagemOperador(const QString& Mensagem, const QString& Comando) const
{
    QStringList linhas{Mensagem, {}, {}, {}};
    if (Comando != u"NCN"_s)
        return linhas;
    if (!NomeRede.isEmpty())
        linhas[1] = u"Rede: "_s + NomeRede;
    // A document number that is not a number is listed as it stands; "0" is
    // no document.
    bool numero = false;
    const qlonglong documento = NumeroDocumento.trimmed().toLongLong(&numero);
    if (!NumeroDocumento.isEmpty() && (!numero || documento != 0))
        linhas[2] = u"Documento: "_s + NumeroDocumento;
    if (Valor > 0)
        linhas[3] = u"Valor: "_s + formatoBR::numero(Valor, 2, false);
    return linhas;
}

void TTef::PMensagemOperador(const QString& Mensagem, const QString& Comando, bool Modal)
{
    const QStringList linhas = linhasMensagemOperador(Mensagem, Comando);
    // In the box the lines are joined by a carriage return and empty ones are skipped, so no gaps
    // appear.
    if (Comprovante.isEmpty() || Modal) {
        QString texto = linhas[0];
        for (qsizetype i = 1; i < linhas.size(); ++i)
            if (!linhas[i].isEmpty())
                texto += u'\r' + linhas[i];
        FMensagem(texto, mtTefInformacao, BotoesTefOk, 0);
        return;
    }
    const auto& abrir = Registro<TJanelaMensagemTef>::atual();
    if (!abrir)
        registroDetalhe::naoImplementada();
    // Only one timed window is kept at a time. Deleting null does nothing, so no test is needed.
    delete JanelaMensagem.data();
    QStringList textos;
    // The first line is indented even when empty; other empty lines stay in the list as blanks to
    // hold their rows.
    for (qsizetype i = 0; i < linhas.size(); ++i)
        textos << (i == 0 || !linhas[i].isEmpty() ? u"    "_s + linhas[i] : QString());
    *mensagemAberta_ = true;
    // The window may close after the driver has gone: it never reaches it.
    std::weak_ptr<bool> aberta = mensagemAberta_;
    JanelaMensagem = abrir(textos, [aberta] {
        if (auto flag = aberta.lock())
            *flag = false;
    });
}
