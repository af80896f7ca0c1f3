#pragma once

#include "sales/exchanges/troca_motivos.h"

#include <QList>
#include <QString>
#include <memory>

class IVisaoMotivosTrocas;
class TSQLConnection;
class TTroca_motivosDao;

// The exchange reasons register: include, alter, delete, consult by code,
// search in a grid and print a list of the reasons of TROCA_MOTIVOS, in
// one-letter modes ("I", "A", "E", "C", "L", "P"). Each write is a short
// transaction of its own on the shared connection.
class TMotorMotivosTrocas {
public:
    TMotorMotivosTrocas(IVisaoMotivosTrocas& Visao, TSQLConnection* Conexao);
    ~TMotorMotivosTrocas();

    // The name the access table knows the screen by.
    static constexpr const char* kNomeForm = "FrmMotivosTrocas";
    static constexpr const char* kTitulo = "Motivos de trocas";

    // What the form does with a key after the engine saw it.
    enum class TAcaoTecla { Segue, Tratada };

    void FormCreate();
    void FormShow();
    // Tecla as the base form records it; Grade: the grid has the focus.
    TAcaoTecla FormKeyDown(int Tecla, bool Grade);
    void FormKeyUp() { ultimaTecla_ = 0; }
    // Shared by the six operation buttons: Botao is the one pressed.
    void btnIncluirClick(const QString& Botao);
    void btnOkClick();
    void btnCancelarClick();
    void btnVoltarClick();
    void btnSairClick();
    // The code left: acts only when left with Enter while enabled.
    void edtCodigoExit();
    // Enter or a double click on a grid row.
    void grdMotivosDblClick();
    void grdMotivosTitleClick(int Coluna);


    const QString& Modo() const { return modo_; }
    bool MotivoMostrado() const { return mostrado_; }
    const QString& Nivel() const { return nivel_; }

    // The pages of the last list printed, one text per line.
    QStringList TextoLista() const;

private:
    void reset();
    void aplicarAcesso();
    void botoesDeConsulta();
    void desabilitarBotoes();
    void pesquisar();
    void mostrarGrade(bool Sim);
    void escolherLinha(int Linha);
    void excluir();
    void imprimirLista();
    bool carregarLista();

    IVisaoMotivosTrocas& v_;
    TSQLConnection* conexao_;
    std::unique_ptr<TTroca_motivosDao> dao_;
    QString modo_;
    QString nivel_;
    bool mostrado_ = false;
    TTroca_motivos motivo_;
    int ultimaTecla_ = 0;
    // The in-memory list behind the grid (code, description).
    QList<QPair<int, QString>> lista_;
    QList<QPair<int, QString>> impressos_;
};
