#pragma once

#include "core/screens/frm_basico.h"
#include "model/produto/tabelas/cad_marca.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TClientDataSet;

// The brand register ("Cadastro de Marcas"): include, alter, delete (never a
// brand a product names), consult, browse, search and list the brands.
// Every operation button, Cancelar included, runs btnIncluirClick with the
// operation code of its "Tag" property: 0 Cancelar, 1 Inclusão, 2
// Alteração, 3 Consulta, 4 Exclusão, 5 Lista, 6 Pesquisa (keys Esc while an
// operation runs, F2, F3, F5, F4, F6, F8). Inclusion and alteration follow
// the user's level on the screen ("1" consult only), deletion needs "3".
class TFrmCadastroDeMarcas : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFrmCadastroDeMarcas(QWidget* Pai = nullptr);
    ~TFrmCadastroDeMarcas() override;

    QLineEdit* edtCodMarca;
    QLineEdit* edtDescMarca;
    QLabel* pnlStatus;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QPushButton* btnAnterior;
    QPushButton* btnProximo;
    QPushButton* btnIncluir;
    QPushButton* btnAlterar;
    QPushButton* btnExcluir;
    QPushButton* btnConsultar;
    QPushButton* btnListar;
    QPushButton* btnPesquisar;
    QPushButton* btnSair;
    // The brands browsed by Anterior and Próximo and printed by Lista.
    TClientDataSet* cdsMarcas;

    // The operation under way (0 none) and the brand it acts on.
    int Operacao() const { return operacao_; }
    const TCadMarca* MarcaAtual() const { return marca_.get(); }

    void btnIncluirClick(QPushButton* Botao);
    void btnAnteriorClick(QPushButton* Botao);
    void btnOkClick();
    void EstadoInicial();
    // The code's check when it is left with Enter (Seguir: go on with the
    // operation once the brand is found); false after a warning.
    bool ValidaCodigo(bool Seguir);

    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaF6(int& Tecla) override;
    bool TeclaF8(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    bool teclaDoBotao(QPushButton* Botao, int& Tecla);
    void estadoConsulta();
    void entradaCodigo();
    void iniciaInclusao();
    void excluir();
    void listar();
    void mostra(const TCadMarca& Marca);
    void habilitaPorNivel();

    int operacao_ = 0;
    std::unique_ptr<TCadMarca> marca_;
    bool carregada_ = false;
};
