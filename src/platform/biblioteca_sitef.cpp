#include "platform/biblioteca_sitef.h"

#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "platform/win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <stdexcept>
#include <vector>

namespace {

const QString kNomeBibliotecaSiTef = QStringLiteral("CliSiTef32I.DLL");

QByteArray textoSiTef(const QString& Valor)
{
    return plataforma::win1252::codificarComPerda(Valor);
}

}  // namespace

TBibliotecaSiTef::TBibliotecaSiTef() = default;

TBibliotecaSiTef::~TBibliotecaSiTef()
{
    Descarregar();
}

QString TBibliotecaSiTef::CaminhoConfigurado()
{
    const QString pasta = plataforma::pastaPrograma();
    const QString configurado = TIniFile(pasta + QStringLiteral("MovantaTEF.Ini"))
                                    .ReadString(QStringLiteral("TEF_DEDICADO"), QStringLiteral("BIBLIOTECA"))
                                    .trimmed();
    if (configurado.isEmpty())
        return pasta + kNomeBibliotecaSiTef;
    if (QDir::isAbsolutePath(configurado))
        return QDir::cleanPath(configurado);
    return QDir::cleanPath(pasta + configurado);
}

bool TBibliotecaSiTef::falha(const QString& Motivo)
{
    Descarregar();
    erro_ = QStringLiteral("Não foi possível carregar a biblioteca CliSiTef32I.DLL !\rEssa biblioteca pertence ao "
                           "TEF Dedicado.\rO sistema será finalizado !");
    motivo_ = Motivo;
    return false;
}

bool TBibliotecaSiTef::Carregar(const QString& Caminho)
{
    Descarregar();
    erro_.clear();
    motivo_.clear();
    // Only the named file: a bare name would send the loader through the
    // search path, a relative one through the current folder.
    if (!QDir::isAbsolutePath(Caminho))
        return falha(QStringLiteral("O caminho da biblioteca não é absoluto: ") + Caminho);
    if (!QFileInfo(Caminho).isFile())
        return falha(QStringLiteral("Biblioteca não encontrada: ") + Caminho);
    biblioteca_ = dlopen(QFile::encodeName(Caminho).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca_) {
        const char* detalhe = dlerror();
        return falha(QStringLiteral("Biblioteca não carregada: ") + Caminho +
                     (detalhe ? QStringLiteral(" (") + QString::fromLocal8Bit(detalhe) + u')' : QString()));
    }
    struct TPonto {
        const char* nome;
        void** destino;
    };
    const std::vector<TPonto> pontos{
        {"ConfiguraIntSiTefInterativo", &configura_},
        {"ConfiguraIntSiTefInterativoEx", reinterpret_cast<void**>(&configuraEx_)},
        {"IniciaFuncaoSiTefInterativo", reinterpret_cast<void**>(&iniciaFuncao_)},
        {"ContinuaFuncaoSiTefInterativo", reinterpret_cast<void**>(&continuaFuncao_)},
        {"FinalizaTransacaoSiTefInterativo", reinterpret_cast<void**>(&finalizaTransacao_)},
        {"EscreveMensagemPermanentePinPad", reinterpret_cast<void**>(&escreveMensagem_)},
    };
    for (const TPonto& ponto : pontos) {
        *ponto.destino = dlsym(biblioteca_, ponto.nome);
        if (!*ponto.destino)
            return falha(QStringLiteral("Ponto de entrada ausente na biblioteca: ") + QLatin1String(ponto.nome));
    }
    return true;
}

void TBibliotecaSiTef::Descarregar()
{
    configura_ = nullptr;
    configuraEx_ = nullptr;
    iniciaFuncao_ = nullptr;
    continuaFuncao_ = nullptr;
    finalizaTransacao_ = nullptr;
    escreveMensagem_ = nullptr;
    if (biblioteca_)
        dlclose(biblioteca_);
    biblioteca_ = nullptr;
}

void TBibliotecaSiTef::exigeCarregada() const
{
    if (!biblioteca_)
        throw std::runtime_error("Biblioteca do TEF Dedicado não carregada.");
}

int TBibliotecaSiTef::ConfiguraIntSiTefInterativoEx(const QString& IPSiTef, const QString& Loja,
                                                    const QString& Terminal, int Reservado,
                                                    const QString& ParametrosAdicionais)
{
    exigeCarregada();
    return configuraEx_(textoSiTef(IPSiTef).constData(), textoSiTef(Loja).constData(),
                        textoSiTef(Terminal).constData(), Reservado, textoSiTef(ParametrosAdicionais).constData());
}

int TBibliotecaSiTef::IniciaFuncaoSiTefInterativo(int Funcao, const QString& Valor, const QString& Cupom,
                                                  const QString& Data, const QString& Hora, const QString& Operador,
                                                  const QString& Restricoes)
{
    exigeCarregada();
    return iniciaFuncao_(Funcao, textoSiTef(Valor).constData(), textoSiTef(Cupom).constData(),
                         textoSiTef(Data).constData(), textoSiTef(Hora).constData(), textoSiTef(Operador).constData(),
                         textoSiTef(Restricoes).constData());
}

int TBibliotecaSiTef::ContinuaFuncaoSiTefInterativo(TPasso& Passo, QString& Buffer, int Continua)
{
    exigeCarregada();
    QByteArray dados(TamanhoBuffer, '\0');
    const QByteArray entrada = textoSiTef(Buffer).left(TamanhoBuffer - 1);
    std::copy(entrada.cbegin(), entrada.cend(), dados.begin());
    const int resultado = continuaFuncao_(&Passo.Comando, &Passo.TipoCampo, &Passo.TamMinimo, &Passo.TamMaximo,
                                          dados.data(), TamanhoBuffer, Continua);
    // The library's text ends at its null, inside the buffer whatever it wrote.
    dados[TamanhoBuffer - 1] = '\0';
    Buffer = plataforma::win1252::decodificar(QByteArray(dados.constData()));
    return resultado;
}

int TBibliotecaSiTef::FinalizaTransacaoSiTefInterativo(int Confirma, const QString& Cupom, const QString& Data,
                                                       const QString& Hora)
{
    exigeCarregada();
    return finalizaTransacao_(Confirma, textoSiTef(Cupom).constData(), textoSiTef(Data).constData(),
                              textoSiTef(Hora).constData());
}

int TBibliotecaSiTef::EscreveMensagemPermanentePinPad(const QString& Mensagem)
{
    exigeCarregada();
    return escreveMensagem_(textoSiTef(Mensagem).constData());
}
