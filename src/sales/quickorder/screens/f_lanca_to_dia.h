#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/frm_child_basico.h"
#include "sales/quickorder/totais_lancamento_bo.h"

#include <functional>
#include <memory>

class QListWidget;

// "Lista Totais do Lançamento": the day's totals of the counter orders on
// the text report engine, with its optional parts, for a period, a seller
// and a user. The choices of the check boxes are kept in the options file.
class TFLancaToDia : public TFrmChildBasico {
    Q_OBJECT
public:
    explicit TFLancaToDia(QWidget* Pai = nullptr);
    ~TFLancaToDia() override;

    // The one instance, created when missing as a child window of the main
    // window and brought forward ("S&omatória" of the counter order).
    static TFLancaToDia& Abrir();
    // The open instance, null when there is none.
    static TFLancaToDia* Aberta();

    TControlesNomeados& Controles() { return controles_; }
    QListWidget* FormasPgto() const { return formas_; }
    // "&Imprimir".
    void Imprimir();

protected:
    bool TeclaEsc(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void montarTela();
    void ligarEventos();
    void mostrarFormas(bool Sim);
    void carregarOpcoes();
    TOpcoesTotaisLancamento opcoesDaTela() const;
    void salvarOpcoes();
    bool validarVendedor();
    bool validarData(const QString& Qual);
    void reiniciar();
    bool protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    std::unique_ptr<TTotaisLancamentoBO> bo_;
    QListWidget* formas_ = nullptr;
    bool mostrada_ = false;
};

// "Usuários autorizados a acessar a somatória": ticks, user by user, who
// may use the day's totals listing.
class TfrmUsuSomatoria : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmUsuSomatoria(QWidget* Pai = nullptr);

    // Lists the users, shows the dialog and saves the ticks on OK. Raises
    // "Houve um problema ao mostrar os usuários com acesso a somatória."
    // with the cause.
    static void Executar(TSQLConnection* Conexao);

    QListWidget* Lista() const { return lista_; }

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    QListWidget* lista_ = nullptr;
};
