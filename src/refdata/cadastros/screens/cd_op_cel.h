#pragma once

#include "refdata/cadastros/cadastro_operadoras_cel_bo.h"
#include "core/screens/cadastro_lista.h"
#include "refdata/cadastros/operadoras_cel.h"

#include <memory>

class QStandardItemModel;

// "Operadoras de Telefonia Celular": the register of the mobile operators
// that customers' mobile numbers belong to (OPERADORASCEL), on the main
// window's database. The user's rights are those of the customer register
// (form "FCadClie"). Codes are three digits; a new operator is offered the
// code after the last one. An operator named by a customer cannot be
// deleted. A consulted row is only browsed: alteration and deletion start
// from their own buttons by typing the code.
class TFCdOpCel : public cadastroLista::TCadastroLista<TColOperadorascel, TOperadorascel> {
    Q_OBJECT
public:
    explicit TFCdOpCel(QWidget* Pai = nullptr);
    ~TFCdOpCel() override;

    QString RetornaNivelAcesso() override;
    void OpcaoInicial() override;
    void OpcaoInclusao() override;
    void OpcaoAlteracao() override;
    void OpcaoExclusao() override;
    void OpcaoConsulta() override;
    void OpcaoPesquisa() override;
    void OpcaoLista() override;
    void SelecionaPesquisa() override;
    void PMostraDados() override;
    void PGravaDados() override;
    bool ValidaCodigo() override;
    bool ValidaDados() override;
    bool TeclaEnter(int& Tecla) override;

    bool ValidaNome();
    bool ValidaExtensao();
    // The deletion of the operator shown: refused while a customer names
    // it, else after the user's yes. DaGrade: from the search grid, which
    // stays on screen. True when the row went.
    bool PExclui(bool DaGrade);
    // The code the next inclusion is offered.
    QString ProximoCodigo() const;
    // Whether the screen came to the row shown by a consult or the search.
    bool VeioDaConsulta() const { return veioDaConsulta_; }

    void ExcluirAtual() override;

protected:
    std::unique_ptr<TColOperadorascel> LeLinhas() const override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void mostraConsulta();
    TCadastroOperadorasCelBO bo() const;

    QLineEdit* EdCodOpCel;
    QLineEdit* EdNome;
    QLineEdit* EdExtensao;
    QLineEdit* EdPrefixo;
    QLineEdit* EdPrefixoFim;
    bool veioDaConsulta_ = false;
};
