#include "core/seguranca/criptografia.h"

#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "platform/win1252.h"

// Helpers of this file only; named so a unity build cannot mix them up.
namespace embaralhador {
namespace {

// The running state of the scheme described in the header. Both directions
// feed the scrambled byte back, so the reader follows the writer's states.
class Cadeia {
public:
    explicit Cadeia(quint16 chave) : estado_(chave) {}

    uchar embaralhar(uchar simples) { return avancar(static_cast<uchar>(simples ^ (estado_ >> 8))); }
    uchar desembaralhar(uchar embaralhado)
    {
        const auto simples = static_cast<uchar>(embaralhado ^ (estado_ >> 8));
        avancar(embaralhado);
        return simples;
    }

private:
    uchar avancar(uchar embaralhado)
    {
        estado_ = static_cast<quint16>((estado_ + embaralhado) * 40693u + 15471u);
        return embaralhado;
    }

    quint16 estado_;
};

quint16 chaveDaInstalacao()
{
    const std::optional<quint16> chave = instalacao::ChaveCredenciais();
    if (!chave)
        throw Exception(QStringLiteral("Chave de credenciais não configurada em MovantaInstalacao.ini."));
    return *chave;
}

QByteArray embaralhar(const QByteArray& simples)
{
    Cadeia cadeia(chaveDaInstalacao());
    QByteArray saida(simples.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < simples.size(); ++i)
        saida[i] = static_cast<char>(cadeia.embaralhar(static_cast<uchar>(simples[i])));
    return saida;
}

QByteArray desembaralhar(const QByteArray& embaralhado)
{
    Cadeia cadeia(chaveDaInstalacao());
    QByteArray saida(embaralhado.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < embaralhado.size(); ++i)
        saida[i] = static_cast<char>(cadeia.desembaralhar(static_cast<uchar>(embaralhado[i])));
    return saida;
}

QByteArray bytesDoTexto(const QString& texto)
{
    std::optional<QByteArray> bytes = plataforma::win1252::codificar(texto);
    if (!bytes)
        throw Exception(QStringLiteral("A credencial tem caractere fora do conjunto Windows-1252."));
    return *bytes;
}

constexpr char kDigitos36[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

int valor36(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'Z')
        return u - u'A' + 10;
    return -1;
}

QString paraPares(const QByteArray& bytes)
{
    QString texto;
    texto.reserve(bytes.size() * 2);
    for (const char b : bytes) {
        const auto v = static_cast<uchar>(b);
        texto += QLatin1Char(kDigitos36[v / 36]);
        texto += QLatin1Char(kDigitos36[v % 36]);
    }
    return texto;
}

QByteArray dePares(const QString& texto)
{
    if (texto.size() % 2 != 0)
        throw Exception(QStringLiteral("Credencial criptografada inválida: o tamanho do texto deve ser par."));
    QByteArray bytes(texto.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int alto = valor36(texto[2 * i]);
        const int baixo = valor36(texto[2 * i + 1]);
        if (alto < 0 || baixo < 0)
            throw Exception(QStringLiteral("Credencial criptografada inválida: só são aceitos os dígitos de 0 a 9 e as letras maiúsculas de A a Z."));
        const int valor = alto * 36 + baixo;
        if (valor > 0xFF)
            throw Exception(QStringLiteral("Credencial criptografada inválida: o par %1 está fora da faixa de 00 a 73.").arg(i + 1));
        bytes[i] = static_cast<char>(valor);
    }
    return bytes;
}

QString paraGrupos(const QByteArray& bytes)
{
    QString texto;
    texto.reserve(bytes.size() * 3);
    for (const char b : bytes)
        texto += QStringLiteral("%1").arg(static_cast<uchar>(b), 3, 10, QLatin1Char('0'));
    return texto;
}

QByteArray deGrupos(const QString& texto, int quantidade)
{
    QByteArray bytes;
    bytes.reserve(qMin(qsizetype(quantidade), texto.size() / 3));
    for (int g = 0; g < quantidade; ++g) {
        const QString grupo = texto.mid(qsizetype(g) * 3, 3);
        bool numero = grupo.size() == 3;
        for (const QChar c : grupo)
            numero = numero && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!numero)
            throw Exception(QStringLiteral("Credencial criptografada inválida: o grupo %1 não é um número.").arg(g + 1));
        const int valor = grupo.toInt();
        if (valor > 0xFF)
            throw Exception(QStringLiteral("Credencial criptografada inválida: o grupo %1 está fora da faixa de 000 a 255.").arg(g + 1));
        bytes.append(static_cast<char>(valor));
    }
    return bytes;
}

}  // namespace
}  // namespace embaralhador

QString TCriptografia::Descriptografar(const QString& texto) const
{
    if (texto.isEmpty())
        return {};
    QByteArray simples = embaralhador::desembaralhar(embaralhador::dePares(texto));
    const qsizetype nulo = simples.indexOf('\0');
    if (nulo >= 0)
        simples.truncate(nulo);
    return plataforma::win1252::decodificar(simples);
}

QString TCriptografia::DescriptografarNumerico(const QString& texto, int quantidade) const
{
    if (texto.isEmpty() || quantidade <= 0)
        return {};
    return plataforma::win1252::decodificar(embaralhador::desembaralhar(embaralhador::deGrupos(texto, quantidade)));
}

QString TCriptografia::CriptografarNumerico(const QString& texto) const
{
    if (texto.isEmpty())
        return {};
    return embaralhador::paraGrupos(embaralhador::embaralhar(embaralhador::bytesDoTexto(texto)));
}

void FDescriptografa(const QString& Texto, QString& Result)
{
    Result = TCriptografia().Descriptografar(Texto);
}

QString FDescriptografa(const QString& Texto)
{
    return TCriptografia().Descriptografar(Texto);
}

void FCriptografa(const QString& Texto, int Tamanho, QString& Result)
{
    QByteArray simples = embaralhador::bytesDoTexto(Texto);
    if (simples.size() < Tamanho)
        simples.append(Tamanho - simples.size(), '\0');
    Result = simples.isEmpty() ? QString() : embaralhador::paraPares(embaralhador::embaralhar(simples));
}

QString FCriptografa(const QString& Texto, int Tamanho)
{
    QString resultado;
    FCriptografa(Texto, Tamanho, resultado);
    return resultado;
}
