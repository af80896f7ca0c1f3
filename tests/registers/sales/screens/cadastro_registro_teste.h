#pragma once

#include "model/produto/screens/cadastro_produto_teste.h"
#include "printing/janela_preview.h"

#include <QDialog>
#include <QStringList>
#include <memory>

// The lines a preview window was given.
class PreviewRegistrado : public IJanelaPreview {
public:
    explicit PreviewRegistrado(QStringList& Linhas) : linhas_(Linhas) {}
    void AdicionaTexto(const QString& Texto) override { linhas_ << Texto; }
    void LimpaTexto() override { linhas_.clear(); }
    void DefineCarregando(bool) override {}
    void DefineMaximoProgresso(int) override {}
    void PPaginaStatus(int) override {}
    void PConcluiStatus() override {}
    void Exibe(const TDadosExibicao&) override {}

private:
    QStringList& linhas_;
};

// A sales register open on a fresh database that is also the main window's,
// with the product registers' fixture; the list goes to the preview.
template <class Tela>
class TesteCadastroRegistro : public TesteCadastroProduto<Tela> {
protected:
    // Lists the register through the destination dialog's "Visualizar" and
    // answers the lines the preview was given.
    QStringList listarNoPreview()
    {
        QStringList linhas;
        const auto anterior = Registro<janelaPreview::Fabrica>::registrar(
            [&](TPrintFast&) { return std::make_unique<PreviewRegistrado>(linhas); });
        Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
            d.show();
            QApplication::processEvents();
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtVisualizar")), Qt::LeftButton);
            return d.result();
        });
        this->tecla(Qt::Key_F6);
        Registro<janelaPreview::Fabrica>::registrar(anterior);
        return linhas;
    }
};
