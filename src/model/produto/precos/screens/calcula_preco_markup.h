#pragma once

#include "core/screens/frm_basico.h"
#include "model/produto/precos/valores_markup.h"

#include <QString>
#include <optional>

class QLabel;
class QPushButton;
class TNumEdit;

// The four sale prices of a product and their markups over its cost
// ("Calcula Preço de Venda por Markup"), each computed from the other as the
// user types; when the product has no markups of its own, its group's are
// offered (marked "*"). Writes nothing: the register takes the values back.
//
// Of the two edits of a level, the one the user typed last governs (its
// Tag is 1, the other's 0); at the start the markups govern.
class TfrmCalcPcoMarkup : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmCalcPcoMarkup(QWidget* Pai = nullptr);

    // Runs the dialog over the register's values; with Ok, the values with
    // the dialog's four markups and prices, otherwise the values unchanged.
    // A failure goes on with its class name after a carriage return.
    static TValoresMarkup CalculaPrecos(const TValoresMarkup& Valores, int Decimais, const QString& CodProd,
                                        const QString& CodGrupo, const QString& Descricao);
    // The same, telling the two ends apart: with Ok, the values with the
    // dialog's markups and prices; left without, none.
    static std::optional<TValoresMarkup> Calcula(const TValoresMarkup& Valores, int Decimais,
                                                 const QString& Descricao, const QString& CodGrupo,
                                                 const QString& CodProd);

    TNumEdit* edtMarkupPco[4];
    TNumEdit* edtPreco[4];
    TNumEdit* edtPrecoCusto;
    QLabel* lblMarkupGrupo[4];
    QLabel* lblMarkup;
    QLabel* lblProduto;
    QLabel* lblCusto;
    QPushButton* btnAtualizar;
    QPushButton* btnVoltar;

    // Product, group and values shown (the group's markups when the values
    // have none).
    void Carrega(const TValoresMarkup& Valores, int Decimais, const QString& CodProd, const QString& CodGrupo,
                 const QString& Descricao);
    // Level 1 to 4; false after a warning.
    bool ValidaMarkup(int Nivel);
    bool ValidaPreco(int Nivel);
    void btnAtualizarClick();
    static int Tag(const QWidget* Edit);

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void markupAlterado(int Indice);
    void precoAlterado(int Indice);
    void saiEdit(TNumEdit* Edit);
    int nivelDe(const QObject* Objeto, bool& EhMarkup) const;

    double custo_ = 0;
};
