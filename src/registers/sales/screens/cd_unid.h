#pragma once

#include "model/produto/tabelas/screens/cadastro_simples.h"

class QLabel;
class TNumEdit;
class TRadioGroup;

// The sale units register ("Cadastro de Unidades de Vendas"): a unit's code
// (typed, upper case), its description, the factor that converts it to the
// product's default output unit and whether that factor multiplies or
// divides. New units always multiply; a unit stored as dividing can be
// turned to multiplying and never back, and is not saved while it divides.
// A unit that a product names as its entry or output unit, or carries among
// its alternative units, is never deleted. A failed save is rolled back and
// told in an "Alerta" box; with the integration on, every change is
// journalled in MVINTEG.
class TFCdUnid : public TCadastroSimples {
    Q_OBJECT
public:
    explicit TFCdUnid(QWidget* Pai = nullptr);
    ~TFCdUnid() override;

    QLineEdit* Unidade;
    QLineEdit* Descricao;
    TNumEdit* FatorConversao;
    QLabel* lblObsFator;
    TRadioGroup* MultDivide;
    QPushButton* btnVideoTrei;

    // The choices of MultDivide.
    enum { kDivide = 0, kMultiplica = 1 };

    bool ValidaDados() override;
    void PMostraDados() override;
    void PGravaDados() override;
    bool PExclui(bool DaGrade) override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;
    bool TeclaEnter(int& Tecla) override;
    // The fields on (MultDivide only while it shows "Divide") or off
    // (MultDivide left with no choice unless a row is browsed).
    void PCamposEnabled(QObject* Componente, bool Liga) override;
    // The fields emptied and "Multiplica" chosen.
    void LimpaCampos(QObject* Componente) override;

    // The factor's check, run when it is left with Enter and by Ok.
    bool FatorConversaoExit2();
    // The unit and description check of Ok in inclusion and alteration.
    bool FValidaUnidade();
    // Ok: the checks, then the save in one transaction; a failure is rolled
    // back and told in the "Alerta" box, the fields kept.
    void BtOkUnidadeClick();
    void btnVideoTreiClick();

protected:
    QStringList Codigos() override;
    QStringList TitulosPesquisa() const override;
    QList<QStringList> LinhasPesquisa() override;
    QString NormalizaCodigo(const QString& Digitado, bool& Valido) override;
    // A unit deleted from its typed key leaves the screen idle.
    bool ExcluiExibido() override;
    void ExibeConsulta() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    bool divide() const;
};
