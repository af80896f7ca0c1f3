#pragma once

#include "core/screens/cadastro_lista.h"
#include "refdata/cadastros/cadastro_paises_bo.h"
#include "refdata/localidades/paises.h"

#include <functional>
#include <memory>

class QStandardItemModel;

// "Cadastro de Países": the countries (PAISES) by the four-digit code of the
// Central Bank's country table, on the main window's database. A typed code
// is completed with leading zeros. A country consulted or picked in the
// search is shown for browsing, and Alteração and Exclusão act on it at
// once. A deletion checks no other table: a refusal of the database is
// shown with the deletion's message.
class TFCadPaises : public TFrmCadastroBasico, public cadastroLista::ListaCadastro<TColPaises, TPaises> {
    Q_OBJECT
public:
    explicit TFCadPaises(QWidget* Pai = nullptr);
    ~TFCadPaises() override;

    void OpcaoInicial() override;
    void OpcaoInclusao() override;
    void OpcaoAlteracao() override;
    void OpcaoExclusao() override;
    void OpcaoConsulta() override;
    void OpcaoPesquisa() override;
    void OpcaoLista() override;
    void SelecionaPesquisa() override;
    void RegistroProximo() override;
    void RegistroAnterior() override;
    void PMostraDados() override;
    bool ValidaCodigo() override;
    bool ValidaDados() override;
    bool TeclaEnter(int& Tecla) override;

    bool ValidaDescricao();
    // Ok: the checks, then the insert, update or (already done) deletion.
    void BtOkPaisClick();
    // The deletion of the country shown, after the user's yes.
    void PExclui();
    void BtVideoClick();
    bool VeioDaConsulta() const { return veioDaConsulta_; }

    void ExcluirAtual() override;

private:
    void recarrega();
    bool vazia();
    void mostraConsulta();
    // Alteração and Exclusão start on the country shown when it came from a
    // consult or the search (true), else by asking for the code.
    bool iniciaNaTela(const QString& Status);
    // Runs a write of the register (a transaction of its own); a failure is
    // told with Prefixo.
    bool grava(const QString& Prefixo, const std::function<void()>& Escrita);
    TCadastroPaisesBO bo() const;

    QLineEdit* EdCodPais;
    QLineEdit* EdNomePais;
    QPushButton* BtVideo;
    std::unique_ptr<QStandardItemModel> modeloPesquisa_;
    bool veioDaConsulta_ = false;
};
