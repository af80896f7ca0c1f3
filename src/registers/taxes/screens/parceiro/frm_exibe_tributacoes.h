#pragma once

#include "core/screens/frm_basico.h"
#include "registers/taxes/parceiro/json_retorno_parceiro.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QPushButton;
class QTableWidget;

// The choice among the products the tax-data partner's catalogue search
// returned ("Pesquisa de produtos"): reference (the EAN without leading
// zeros), NCM and description of at most 51 products. "&Ok", a double click
// or Enter then "&Ok" take the selected row; Esc, "&Cancelar" or the
// window's close button ask "Deseja realmente abortar essa operação?" and,
// on Yes, end without a product.
class TfrmExibeTributacoes : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmExibeTributacoes(QWidget* Dono = nullptr);
    ~TfrmExibeTributacoes() override;

    // What the product register calls: shows the products of the answer
    // modally and returns the chosen one (the caller owns it), or nullptr
    // when the choice was abandoned.
    static std::unique_ptr<TJSONPesquisaProduto> SelecionaProduto(const TJSONRetornoPesquisa& Produtos,
                                                                  QWidget* Dono = nullptr);
    // Trimmed, without leading "0" characters (all zeros give a blank).
    static QString RemoveZerosEsquerda(const QString& Texto);

    static constexpr int kMaximoProdutos = 51;

    QTableWidget* grdProdutos;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

    // Appends a product as the picker keeps it (fields cut to their sizes).
    void Adicionar(const TJSONPesquisaProduto& Produto);
    int Quantidade() const { return static_cast<int>(produtos_.size()); }

    void btnOkClick();
    void btnCancelarClick();
    void grdProdutosDblClick();

    bool TeclaEnter(int& Tecla) override;

    // The product taken with "&Ok", if any.
    const std::optional<TJSONPesquisaProduto>& Escolhido() const { return escolhido_; }
    // Where the choice is copied as well (the form frees itself on closing).
    std::optional<TJSONPesquisaProduto>* Destino = nullptr;

protected:
    void closeEvent(QCloseEvent* Evento) override;

private:
    QList<TJSONPesquisaProduto> produtos_;
    std::optional<TJSONPesquisaProduto> escolhido_;
    bool confirmado_ = false;
};
