#include "sales/tef/funcoes_tef.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "platform/biblioteca_dinamica.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "platform/win1252.h"

#include <QCoreApplication>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace {

// The process-wide state of these functions.
bool entradaBloqueada = false;
bool gravandoLog = false;

void chamaBlockInput(bool Bloquear)
{
    QFunctionPointer endereco = nullptr;
    if (plataforma::FCarregaFuncaoDll(u"USER32.DLL"_s, u"BlockInput"_s, endereco))
        reinterpret_cast<plataforma::TBlockInput>(endereco)(Bloquear ? 1 : 0);
}

}  // namespace

QString TituloMensagemTef(int Tipo)
{
    switch (Tipo) {
    case mtTefAlerta: return u"Alerta"_s;
    case mtTefErro: return u"Erro"_s;
    case mtTefInformacao: return u"Informação"_s;
    case mtTefConfirmacao: return u"Confirmação"_s;
    default: return {};
    }
}

int FMensagemModal(const QString& Mensagem, int Tipo, int Botoes, int HelpCtx)
{
    Q_UNUSED(HelpCtx);
    const auto& mostrar = Registro<TMensagemModalTef>::atual();
    if (!mostrar)
        registroDetalhe::naoImplementada();
    const bool estavaBloqueada = FEntradaBloqueada();
    if (estavaBloqueada)
        PLiberaEntrada();
    // The block comes back however the box ends.
    struct Restaura {
        bool bloquear;
        ~Restaura()
        {
            if (bloquear)
                PBloqueiaEntrada();
        }
    } restaura{estavaBloqueada};
    QCoreApplication::processEvents();
    return mostrar(Mensagem, TituloMensagemTef(Tipo), Botoes);
}

void PBloqueiaEntrada()
{
    chamaBlockInput(true);
    entradaBloqueada = true;
}

void PLiberaEntrada()
{
    chamaBlockInput(false);
    entradaBloqueada = false;
}

bool FEntradaBloqueada()
{
    return entradaBloqueada;
}

bool FLogTefAtivo()
{
    return TIniFile(plataforma::pastaPrograma() + u"MovantaECF.Ini"_s).ReadString(u"LOCALCONFIG"_s, u"LOG"_s, u"NAO"_s)
        == u"SIM"_s;
}

void PGravaLogTef(const QString& Mensagem)
{
    if (!FLogTefAtivo())
        return;
    // A line asked for from a handler that runs while another line is being
    // written waits for that one to end.
    while (gravandoLog)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    gravandoLog = true;
    struct Libera {
        ~Libera() { gravandoLog = false; }
    } libera;
    const QDateTime agora = relogio::agora();
    const QString linha = agora.toString(u"dd/MM/yy"_s) + u' ' + agora.toString(u"hh:mm:ss"_s) + u' ' + Mensagem
        + u"\r\n"_s;
    QFile arquivo(plataforma::pastaPrograma() + u"MOVANTAECF.LOG"_s);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
        throw Exception(arquivo.errorString());
    const QByteArray bytes = plataforma::win1252::codificarComPerda(linha);
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        throw Exception(arquivo.errorString());
}
