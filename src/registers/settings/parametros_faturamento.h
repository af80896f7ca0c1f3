#pragma once

#include "params/parametros_bo.h"
#include "registers/settings/visao_parametros_faturamento.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

class TSQLConnection;

// The billing parameters ("Parâmetros de Faturamento") without the window:
// every parameter of catalogoFat loaded from where it is stored into the
// view, checked on "&Ok" and saved back with its encoding, all of the save
// in one transaction on Conexao (not owned): a failure anywhere leaves
// every table as it was. The parameter tables are read and written only
// through TParametrosBO. The logged user and branch are the session's.
class TParametrosFaturamento {
public:
    TParametrosFaturamento(IVisaoParametrosFaturamento& Visao, TSQLConnection* Conexao);

    // What the screen's other rules add, each called where the save needs it;
    // an empty one passes (or does nothing).
    // The manager release for changing parameters.
    std::function<bool()> LiberaParametro;
    // The walk-in customer check on the text of "Código de Cliente Avulso".
    std::function<bool(const QString& ClienteAv)> ValidaClienteAvulso;
    // The field checks of "&Ok" run by the lookups' rules, by name:
    // "EtiquetaVolume", "Carteira", "PortaEmail", "TipoVendaInterior",
    // "TipoVendaOutras", "CaminhoVersoes"; false stops the save.
    std::function<bool(const QString& Checagem)> ChecagemComplementar;
    // The invoice numbers: shown at the load, and written inside the save's
    // transaction (NUMERNF and the generator, last before the commit).
    std::function<void()> CarregaNumeracao;
    std::function<void()> GravaNumeracao;
    // The versions folder: shown at the load, written inside the save.
    std::function<void()> CarregaCaminhoVersoes;
    std::function<void()> GravaCaminhoVersoes;
    // What the screen's other pages store with the parameters (the price
    // formulas), inside the save's transaction on the connection given,
    // before the invoice numbers.
    std::function<void(TSQLConnection* Conexao)> GravaExtras;
    // The agencies of the bank-slip bank shown at the load, listed before
    // the stored agency is chosen among them.
    std::function<void(const QString& Banco)> CarregaAgencias;

    // The load: every catalogue value shown, then the enable and visibility
    // rules as they stand at the end of the load.
    void FormCreate();
    // The shared parameters are dropped, so that the next reader loads what
    // was stored.
    void FormClose();

    // "&Ok": the checks, then the save; true when it was saved.
    bool BtOkClick();
    // The checks of "&Ok"; true when saving may go on.
    bool FValidaParametros();
    // Writes every catalogue value, inside the caller's transaction.
    void PGravaParametros();

    // A control changed: the rules that follow it are applied again.
    void AoMudar(const QString& Controle);

    // The parameter search over the captions: forwards ("F3") or backwards
    // ("F2") from the last match, across the tabs; true when one was found
    // (its tab shown, its control focused).
    bool BtnProximoClick() { return pesquisar(true); }
    bool BtnAnteriorClick() { return pesquisar(false); }
    // Clicking or entering the box clears the prompt it starts with.
    void edtPesquisaParametroClick();

    static QString TextoPesquisaInicial();

private:
    TParametrosBO* bo() const;
    QString stored(TParametrosBO::TTabelaFat Tabela, const QString& Coluna) const;
    bool temColuna(TParametrosBO::TTabelaFat Tabela, const QString& Coluna) const;
    bool marcado(const QString& Controle) const;
    void marcar(const QString& Controle, bool Sim);

    // The PARATLM values of the catalogue by column; empty after telling the
    // user it could not be read.
    QHash<QString, QString> PAbreParaTlm();
    void carregarCatalogo();
    void carregarOperacoes(const QString& Lista, const QStringList& Tipos, const QString& Gravado);
    void carregarBoletos();
    void carregarPesquisaProduto();
    void aplicarRegras(const QString& Mudou);

    void gravarBoletos(QList<QPair<QString, QVariant>>& Parafat);
    void gravarPesquisaProduto();
    QString codigosMarcados(const QString& Lista) const;

    bool validarData();
    bool validarSequencias();
    bool validarTamanhoSerial();
    bool checagem(const QString& Nome) const;

    bool pesquisar(bool Frente);

    IVisaoParametrosFaturamento& visao_;
    TSQLConnection* conexao_;
    QString tipoComissaoEscalonada_;  // written back as read
    QStringList itensGravaCusto_;
    QStringList itensGravaVenda_;
    int posicaoPesquisa_ = -1;
};
