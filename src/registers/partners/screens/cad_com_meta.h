/*
 * Declares a dialog that is both the form and its engine's view: TCadComMeta works the screen
 * through the IVisaoCadComMeta overrides, while the form sends it the user's actions. The engine
 * is built on the dialog and owned by it, so the two end together.
 */
#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/cad_com_meta.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QTabWidget;
class QTableWidget;
class TCustomConnection;

// "Cadastro de Comissão por Meta": the commission tables of one seller, a
// modal dialog centred on the screen. The caller creates it, runs Executa
// with the seller and frees it.
class TFCadComMeta : public TFrmBasico, public TVisaoPorControles<IVisaoCadComMeta> {
    Q_OBJECT
public:
    TFCadComMeta(QWidget* Dono, TCustomConnection* Conexao);
    ~TFCadComMeta() override;

    void Executa(const TRecordVendedor& Vendedor);

    // The reference is good for the dialog's lifetime; ownership stays with motor_.
    TCadComMeta& Motor() { return *motor_; }

    // --- IVisaoCadComMeta
    double Numero(const QString& Controle) const override;
    void DefinirNumero(const QString& Controle, double Valor) override;
    QString Status() const override;
    void DefinirStatus(const QString& Texto) override;
    void DefinirMetas(const QList<QPair<QString, QString>>& Metas) override;
    QString ChaveMeta() const override;
    void DefinirChaveMeta(const QString& CodMeta) override;
    void AbrirListaMetas() override;
    void DefinirComissoes(const QList<QStringList>& Linhas) override;
    int LinhaComissao() const override;
    void DefinirPesquisa(const QList<QStringList>& Linhas) override;
    int LinhaPesquisa() const override;
    void MostrarPesquisa(bool Sim) override;
    bool PesquisaVisivel() const override;
    void AbrirCadastroMetas() override;
    void Fechar() override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    // Borrowed, not owned: the destructor does not touch it, and it has to outlive the dialog.
    TCustomConnection* conexao_;
    // These widgets descend from the dialog and are deleted through Qt's parent link, so the
    // pointers are not freed here.
    QTabWidget* paginas_ = nullptr;
    QComboBox* metas_ = nullptr;
    QTableWidget* comissoes_ = nullptr;
    QTableWidget* pesquisa_ = nullptr;
    QLabel* status_ = nullptr;
    // As the last member it is destroyed first, while controles_ still exists.
    std::unique_ptr<TCadComMeta> motor_;
};
