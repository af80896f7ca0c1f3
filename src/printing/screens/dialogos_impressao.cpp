/*
 * Routes each request of the print screens either to a registered replacement or to the real
 * dialog, printer or port. A call first looks up its own handler through Registro and, when one is
 * set, returns that handler's answer without opening a dialog or starting a job. The default path
 * starts only when the stored function is empty, so the lookup has to stay ahead of it.
 */
#include "printing/screens/dialogos_impressao.h"

#include "printing/destino_saida.h"
#include "printing/impressao_paginada.h"
#include "printing/print_fast.h"

#include <QDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace dialogosImpressao {

namespace {

template <class F>
const typename Registro<F>::Valor& handler()
{
    return Registro<F>::atual();
}

bool imprimirTextoPadrao(const QStringList& Linhas, const QString& Porta)
{
    TPrintFast motor;
    motor.PageHeader = false;
    motor.PrinterPort = Porta;
    motor.NomeArquivoPaginas.clear();
    if (!motor.IniciaImpressao())
        return false;
    // With three lines the last argument is true, true, false, so the final line is not followed
    // by a line end. An empty list skips the loop, yet the job is still started and finished and
    // the result is true.
    for (qsizetype i = 0; i < Linhas.size(); ++i)
        motor.ImprimeTexto(QString(), Linhas[i], 0, i + 1 < Linhas.size());
    motor.FinalizaImpressao();
    return true;
}

}  // namespace

QString abrirArquivo(const PedidoAbrir& Pedido, QWidget* Pai)
{
    if (const auto& f = handler<Abridor>())
        return f(Pedido);
    QStringList filtros;
    // The filter is read as pairs of caption and pattern: "Arquivos de Texto|*.txt" becomes
    // "Arquivos de Texto (*.txt)", and several pairs are joined with ";;" as Qt expects. A last
    // part without a partner is dropped.
    const QStringList partes = Pedido.Filtro.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        filtros << QStringLiteral("%1 (%2)").arg(partes[i], partes[i + 1]);
    QFileDialog dialogo(Pai, Pedido.Titulo, Pedido.PastaInicial, filtros.join(QStringLiteral(";;")));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

bool escolherImpressora(QWidget* Pai, QPrinter* Impressora)
{
    if (const auto& f = handler<EscolhaImpressora>())
        return f(Pai, Impressora);
    QPrintDialog dialogo(Impressora, Pai);
    return dialogo.exec() == QDialog::Accepted;
}

bool imprimirPaginas(const QString& Impressora, const QString& Texto, const TOpcoesPaginas& Opcoes)
{
    if (const auto& f = handler<ImpressorPaginas>())
        return f(Impressora, Texto, Opcoes);
    return impressaoPaginada::imprimirImpressora(Impressora, Texto, Opcoes);
}

bool imprimirTexto(const QStringList& Linhas, const QString& Porta)
{
    if (const auto& f = handler<ImpressorTexto>())
        return f(Linhas, Porta);
    return imprimirTextoPadrao(Linhas, Porta);
}

bool imprimirArquivo(const QString& Arquivo, const QString& Porta)
{
    if (const auto& f = handler<ImpressorArquivo>())
        return f(Arquivo, Porta);
    return destinoSaida::entregarArquivo(Arquivo, destinoSaida::resolver(Porta));
}

QWidget* janelaFilhaAtiva()
{
    // There is no default to fall back on here, so callers must be ready for nullptr.
    const auto& f = handler<JanelaAtiva>();
    return f ? f() : nullptr;
}

}  // namespace dialogosImpressao
