// The drawn print handed to the print spooler when it names a tray: one PDF,
// the first page from the tray and the rest from the printer's own, through
// a stand-in "lp" that keeps its arguments.
#include "printing/screens/impressao_desenhada_qt.h"

#include "core/funcoes/excecao.h"
#include "core/screens/dialogo_modal.h"
#include "support/dialogos_roteirizados.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QAction>
#include <QTemporaryDir>

namespace teste_printing_screens_impressao_desenhada_qt_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class SpoolerFalso {
public:
    explicit SpoolerFalso(int Saida = 0, const QString& Erro = {})
    {
        registro_ = pasta_.filePath(u"chamadas.txt"_s);
        QFile lp(pasta_.filePath(u"lp"_s));
        lp.open(QIODevice::WriteOnly);
        lp.write(u"#!/bin/sh\nfor a in \"$@\"; do printf '%s ' \"$a\"; done >> '%1'\necho >> '%1'\n"
                 "[ -n \"%2\" ] && echo \"%2\" >&2\nexit %3\n"_s.arg(registro_, Erro).arg(Saida).toUtf8());
        lp.close();
        lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        caminhoAntes_ = qgetenv("PATH");
        qputenv("PATH", pasta_.path().toLocal8Bit() + ':' + caminhoAntes_);
    }
    ~SpoolerFalso() { qputenv("PATH", caminhoAntes_); }

    // Each call's arguments, the PDF's path replaced by "<pdf>" and the
    // workstation's printer left out.
    QStringList chamadas() const
    {
        QFile f(registro_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList linhas;
        const QString padrao = QPrinterInfo::defaultPrinterName();
        for (QString l : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            if (!padrao.isEmpty())
                l.replace(u"-d "_s + padrao + u' ', QString());
            const int fim = l.lastIndexOf(u" /"_s);
            linhas << (fim >= 0 ? l.left(fim) + u" <pdf>"_s : l.trimmed());
        }
        return linhas;
    }

private:
    QTemporaryDir pasta_;
    QString registro_;
    QByteArray caminhoAntes_;
};

int tresPaginas(QPagedPaintDevice& Dispositivo)
{
    QPainter p(&Dispositivo);
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            Dispositivo.newPage();
        p.drawRect(10, 10, 100, 100);
    }
    return 3;
}

TEST(ImpressaoDesenhadaQt, BandejaDaPrimeiraPaginaOuDeTodasPeloSpooler)
{
    const SpoolerFalso spooler;
    TImpressaoDesenhadaQt impressao;
    impressao.Imprimir(u"Saídas/Pedidos"_s, tresPaginas, u"Tray2"_s, false);
    impressao.Imprimir(u"Lançamentos"_s, tresPaginas, u"Tray2"_s, true);
    EXPECT_EQ(spooler.chamadas(),
              (QStringList{u"-t Saídas/Pedidos -o InputSlot=Tray2 -o page-ranges=1 <pdf>"_s,
                           u"-t Saídas/Pedidos -o page-ranges=2-3 <pdf>"_s,
                           u"-t Lançamentos -o InputSlot=Tray2 <pdf>"_s}));
}

// A tray name that would carry more options into the spooler is refused,
// and a refusal of the spooler reaches the caller with its reason.
TEST(ImpressaoDesenhadaQt, BandejaInvalidaERecusaDoSpooler)
{
    {
        const SpoolerFalso spooler;
        TImpressaoDesenhadaQt impressao;
        EXPECT_THROW(impressao.Imprimir(u"T"_s, tresPaginas, u"Tray2 copies=99"_s, true), Exception);
        EXPECT_TRUE(spooler.chamadas().isEmpty());
    }
    const SpoolerFalso recusa(1, u"lp: impressora inexistente"_s);
    try {
        TImpressaoDesenhadaQt().Imprimir(u"T"_s, tresPaginas, u"Tray2"_s, true);
        ADD_FAILURE() << "a recusa não chegou";
    } catch (const std::exception& e) {
        EXPECT_EQ(MensagemDe(e), u"A impressora recusou a impressão: lp: impressora inexistente"_s);
    }
}

// The preview offers the report's exports on its tool bar, in order; one
// that fails shows its error and leaves the preview open.
TEST(ImpressaoDesenhadaQt, PreviewComExportacoes)
{
    DialogosRoteirizados dialogos;
    QStringList feitas;
    QStringList legendas;
    const Registro<dialogoModal::Executor>::Substituicao executor([&](QDialog& d) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&d);
        EXPECT_NE(preview, nullptr);
        if (!preview)
            return 0;
        EXPECT_EQ(preview->windowTitle(), u"Perfil de Imposto"_s);
        for (const char* nome : {"Exportacao1", "Exportacao2"})
            if (auto* acao = preview->findChild<QAction*>(QLatin1String(nome))) {
                legendas << acao->text();
                acao->trigger();
            }
        return static_cast<int>(QDialog::Rejected);
    });
    TImpressaoDesenhadaQt().VisualizarComExportacoes(
        u"Perfil de Imposto"_s, tresPaginas,
        {{u"Exportar PDF"_s, [&] { feitas << u"pdf"_s; }},
         {u"Exportar Planilha"_s, [&] { throw Exception(u"Não foi possível gravar a planilha."_s); }}});
    EXPECT_EQ(legendas, (QStringList{u"Exportar PDF"_s, u"Exportar Planilha"_s}));
    EXPECT_EQ(feitas, QStringList{u"pdf"_s});
    EXPECT_EQ(dialogos.textos(), QStringList{u"Não foi possível gravar a planilha."_s});
}

// The drawn pages as a PDF file; a folder that cannot be written is refused.
TEST(ImpressaoDesenhadaQt, PaginasEmArquivoPdf)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"perfil.pdf"_s);
    EXPECT_EQ(IImpressaoDesenhada::GerarPdf(arquivo, u"Perfil"_s, tresPaginas), 3);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_THROW(IImpressaoDesenhada::GerarPdf(pasta.filePath(u"nenhuma/perfil.pdf"_s), u"Perfil"_s, tresPaginas),
                 Exception);
}

}  // namespace

}  // namespace teste_printing_screens_impressao_desenhada_qt_test
