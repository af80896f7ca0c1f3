#pragma once

#include "model/produto/comum/screens/cadastro_produto.h"

#include <QString>
#include <memory>

class QCheckBox;
class TCustomConnection;
class TFamilia;
class TNumEdit;

// The product families register ("Cadastro de Famílias de Produtos"): a
// family's replenishment days, safety coefficient and whether its products'
// prescriptions must be recorded, on the main window's connection, each
// write in a transaction of its own. Browsing follows the codes and stops at
// either end. A family that products name is not deleted.
class TFormFamiliasProdutos : public TCadastroClassico {
    Q_OBJECT
public:
    explicit TFormFamiliasProdutos(QWidget* Pai = nullptr);
    ~TFormFamiliasProdutos() override;

    QLineEdit* EditCodigo;
    QLineEdit* EditDescricao;
    QCheckBox* CheckBoxReceitaObr;
    TNumEdit* DiasEstMaximo;
    TNumEdit* DiasEstMinimo;
    TNumEdit* CoeficienteSeguranca;

    void OpcaoInicial() override;
    void OpcaoInclusao() override;
    void OpcaoAlteracao() override;
    void OpcaoExclusao() override;
    void OpcaoConsulta() override;
    void OpcaoLista() override;
    void OpcaoPesquisa() override;
    void RegistroProximo() override;
    void RegistroAnterior() override;
    bool ValidaCodigo() override;
    bool ValidaDados() override;
    void PMostraDados() override;
    void PGravaDados() override;
    void ImprimeLista() override;
    void CabecalhoLista(TPrintFast& Motor) override;
    bool TeclaEnter(int& Tecla) override;

    bool ValidaCoeficiente();
    // Deletes the family of that code after the user's yes; true when it
    // went.
    bool PExclui(const QString& Codigo);

protected:
    bool ExcluiExibido() override;
    void ExibeConsulta() override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TCustomConnection* banco() const;
    bool nenhumRegistro(const QString& Verbo);
    void exibe(const TFamilia& Familia);
    void limitesNavegacao();

    std::unique_ptr<TFamilia> familia_;
};
