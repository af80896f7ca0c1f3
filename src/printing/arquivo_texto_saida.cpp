#include "printing/arquivo_texto_saida.h"

#include <QDir>
#include <QFileInfo>

namespace arquivoTextoSaida {

TConferencia Confere(const QString& Nome)
{
    TConferencia r;
    r.Nome = Nome;
    const QFileInfo info(Nome);
    if (info.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0) {
        r.SufixoTrocado = true;
        r.Nome = info.suffix().isEmpty() ? Nome + QStringLiteral(".txt")
                                         : Nome.left(Nome.size() - info.suffix().size()) + QStringLiteral("txt");
    }
    const bool temPasta = r.Nome.contains(QLatin1Char('/')) || r.Nome.contains(QLatin1Char('\\'));
    if (!temPasta || !QDir(QFileInfo(r.Nome).absolutePath()).exists())
        r.Estado = Situacao::PastaInvalida;
    else
        r.Estado = QFileInfo::exists(r.Nome) ? Situacao::Existe : Situacao::NaoExiste;
    return r;
}

}  // namespace arquivoTextoSaida
