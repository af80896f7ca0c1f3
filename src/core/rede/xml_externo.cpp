#include "core/rede/xml_externo.h"

#include "core/instalacao/configuracao_instalacao.h"

#include <QFile>
#include <QXmlStreamReader>

namespace xmlExterno {

namespace {

constexpr qint64 kMiB = 1024 * 1024;

QString acimaDoTamanho()
{
    return QStringLiteral("Documento acima do tamanho máximo de %1 MiB.").arg(instalacao::TamanhoMaximoResposta());
}

QString comDoctype()
{
    return QStringLiteral("Documento com DOCTYPE recusado.");
}

bool contem(const QByteArray& T, const char* Trecho)
{
    return T.contains(Trecho);
}

bool contem(const QString& T, const char* Trecho)
{
    return T.contains(QLatin1StringView(Trecho));
}

// A DOCTYPE stands only before the document element: the prolog is read up
// to it. A prolog this reader cannot read (an encoding it does not know) is
// searched for the declaration instead, so that no parser sees one.
template <class Texto>
bool temDoctype(const Texto& T)
{
    QXmlStreamReader leitor(T);
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::DTD:
            return true;
        case QXmlStreamReader::StartElement:
            return false;
        case QXmlStreamReader::Invalid:
            return contem(T, "<!DOCTYPE") || contem(T, "<!doctype");
        default:
            break;
        }
    }
    return false;
}

}  // namespace

qint64 tamanhoMaximo()
{
    return qint64(instalacao::TamanhoMaximoResposta()) * kMiB;
}

QString recusa(const QByteArray& Texto)
{
    if (Texto.size() > tamanhoMaximo())
        return acimaDoTamanho();
    return temDoctype(Texto) ? comDoctype() : QString();
}

QString recusa(const QString& Texto)
{
    if (Texto.size() > tamanhoMaximo())
        return acimaDoTamanho();
    return temDoctype(Texto) ? comDoctype() : QString();
}

QString lerArquivo(const QString& Arquivo, QByteArray& Conteudo)
{
    Conteudo.clear();
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(Arquivo, f.errorString());
    const qint64 limite = tamanhoMaximo();
    if (f.size() > limite)
        return acimaDoTamanho();
    QByteArray lido = f.readAll();
    if (lido.size() > limite)
        return acimaDoTamanho();
    const QString motivo = recusa(lido);
    if (motivo.isEmpty())
        Conteudo = std::move(lido);
    return motivo;
}

}  // namespace xmlExterno
