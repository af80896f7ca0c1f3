/*
 * Asks the user for a file to save, a file to open or a folder. Each function first looks for a
 * registered handler and, when there is one, returns its answer without building a Qt dialog.
 * Otherwise it runs Qt's own dialog, and cancelling gives an empty string.
 */
#include "core/screens/dialogo_arquivo.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace dialogoArquivo {
namespace {

const Registro<Salvador>::Valor& salvadorAtual()
{
    return Registro<Salvador>::atual();
}

const Registro<Abridor>::Valor& abridorAtual()
{
    return Registro<Abridor>::atual();
}

// "Arquivos de Texto|*.txt|Todos|*.*" becomes "Arquivos de Texto (*.txt);;Todos (*.*)".
QString filtroQt(const QString& Filtro)
{
    const QStringList partes = Filtro.split(QLatin1Char('|'));
    QStringList filtros;
    // The parts go in pairs, and a last part without a partner is dropped. Patterns are separated
    // by spaces in Qt, so "Imagens|*.bmp;*.jpg" becomes "Imagens (*.bmp *.jpg)".
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        filtros << QStringLiteral("%1 (%2)").arg(partes[i], QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return filtros.join(QStringLiteral(";;"));
}

const Registro<EscolhaPasta>::Valor& escolhaPastaAtual()
{
    return Registro<EscolhaPasta>::atual();
}

}  // namespace

QString salvar(const PedidoSalvar& Pedido, QWidget* Pai)
{
    // The handler gets the request as it came: the folder fallback and the suffix handling below
    // do not apply to it.
    if (const auto& salvador = salvadorAtual())
        return salvador(Pedido);

    QString pasta = Pedido.PastaInicial;
    // A folder that is empty or no longer exists gives way to the user's home.
    if (pasta.isEmpty() || !QDir(pasta).exists())
        pasta = QDir::homePath();
    QFileDialog dialogo(Pai, Pedido.Titulo, QDir(pasta).filePath(Pedido.NomeArquivo), filtroQt(Pedido.Filtro));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // One leading dot is taken off, so ".txt" is passed as "txt".
    if (!Pedido.ExtensaoPadrao.isEmpty())
        dialogo.setDefaultSuffix(QString(Pedido.ExtensaoPadrao).remove(0, Pedido.ExtensaoPadrao.startsWith(QLatin1Char('.')) ? 1 : 0));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

QString abrir(const PedidoAbrir& Pedido, QWidget* Pai)
{
    if (const auto& abridor = abridorAtual())
        return abridor(Pedido);
    QFileDialog dialogo(Pai, Pedido.Titulo, QString(), filtroQt(Pedido.Filtro));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

QString pasta(const PedidoPasta& Pedido, QWidget* Pai)
{
    if (const auto& escolha = escolhaPastaAtual())
        return escolha(Pedido);
    // Unlike in salvar, a missing folder is passed on as an empty string, which leaves the
    // starting place to Qt.
    const QString inicial = !Pedido.PastaInicial.isEmpty() && QDir(Pedido.PastaInicial).exists()
                                ? Pedido.PastaInicial
                                : QString();
    return QFileDialog::getExistingDirectory(Pai, Pedido.Titulo, inicial);
}

}  // namespace dialogoArquivo
