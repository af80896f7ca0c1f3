#pragma once

#include "core/screens/frm_basico.h"

#include <QByteArray>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TSQLConnection;

// What the picture dialog needs of the product register that opens it.
class ICadastroProdutoFoto {
public:
    virtual ~ICadastroProdutoFoto() = default;
    // The register's mode letter: "I" including, "A" altering, "C"
    // consulting, "P" searching.
    virtual QString ModoCadastro() const = 0;
    // The code of the product the register shows.
    virtual QString CodigoProduto() const = 0;
};

// The picture of a product, and the default picture shown for products
// without one (code "ZZZZZZ"): shown, loaded from a JPEG or bitmap file,
// removed and stored in PRODIMG on the main window's connection. While the
// register consults or searches, the dialog only shows. The register
// creates it, runs Executa and frees it.
class TFProdFot : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFProdFot(ICadastroProdutoFoto* Cadastro, QWidget* Pai = nullptr);

    // Shows Imagem (the bytes of a bitmap or JPEG, empty for none), loads
    // the register's product unless it is being included, and runs the
    // dialog modally. The dialog's picture when the last of Carregar and
    // Gravar was Gravar, else Imagem.
    QByteArray Executa(const QByteArray& Imagem);

    // The picture on display (its stored bytes).
    const QByteArray& Foto() const { return foto_; }

    QLineEdit* CodProd;
    QLabel* DescProd;
    QLabel* Imagem;
    QPushButton* BtSelecImg;
    QPushButton* BtRemover;
    QPushButton* BtGravar;
    QPushButton* BtCancelar;
    QPushButton* BtSair;
    QGroupBox* PnImagemPadrao;
    QPushButton* BtFigPadrao;

    // The product of the code edit, with its picture.
    void CarregaProduto();
    void BtSelecImgClick();
    void BtRemoverClick();
    void BtGravarClick();
    void BtCancelarClick();
    void BtFigPadraoClick();

    bool TeclaEnter(int& Tecla) override;

private:
    bool somenteConsulta() const;
    void CodProdChange();
    void exibir(const QByteArray& Foto);
    void exibirArmazenada(const QByteArray& Foto);
    TSQLConnection* conexao() const;

    ICadastroProdutoFoto* cadastro_;
    QByteArray foto_;
    QByteArray recebida_;  // the register's picture given to Executa
    bool gravado_ = false;
};
