#pragma once

#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "registers/customers/consultas_clientes.h"

#include <QString>
#include <QStringList>
#include <memory>

class TClientDataSet;
class TCustomConnection;
class TPaginadorPesquisa;

// The customer register's search list and browsing without the window:
// the statement of the list from the search configuration, the search of
// each filter kind read a page at a time into the list's data set
// (QConsClie), the code of the chosen row, and the previous and next
// customer in name or code order. Messages go through TMessageUtil. Works on
// the caller's connection (not owned).
class TPesquisaClientes {
public:
    // Rows read per page of the list.
    static constexpr int kTamanhoPagina = 100;

    explicit TPesquisaClientes(TCustomConnection* Conexao);
    ~TPesquisaClientes();
    TPesquisaClientes(const TPesquisaClientes&) = delete;
    TPesquisaClientes& operator=(const TPesquisaClientes&) = delete;

    // The list's rows (the grid's data set).
    TClientDataSet& QConsClie() { return *consClie_; }

    // Opening the list ("&Pesquisa", F8): the configured columns of
    // "CLIENTE" (none: the register's own) become SqlBasePesquisa and the
    // grid's columns; the list is closed. A configuration that cannot be
    // read warns "Ocorreu um erro durante a abertura da configuração de
    // pesquisa:" with the reason and leaves the statement as it was (the
    // register's own columns the first time).
    void BtPesqClick();
    const QString& SqlBasePesquisa() const { return sqlBasePesquisa_; }
    // The grid's columns: the configured ones, or those of the register.
    const QList<TColunaPesquisa>& ColunasGrid() const { return colunas_; }
    // The decimals of the numeric columns, from the configuration.
    int Decimais() const { return decimais_; }

    // Whether the kind's search text is written in lower case ("E-Mail"
    // only; the others in upper case).
    static bool cbTipoFiltroChange(int TipoFiltro);

    // Running the search with the kind's index and the text as typed: true
    // when the list holds rows. An empty text lists every customer. An
    // empty result warns "Não existem clientes cadastrados com esses
    // dados."; any error shows "Erro na pesquisa de clientes." (the list
    // closed). The screen empties its search text either way.
    bool BtLocalizarClick(int TipoFiltro, const QString& Texto);
    // Leaving the search text: the search runs when the last key was Enter
    // and the text is not empty. True when it ran and found rows.
    bool EdtPesquisaExit(int UltimaTecla, int TipoFiltro, const QString& Texto);
    // Reads the list's next page; false when there was nothing more.
    bool CarregarMais();
    // Status panel 1 on entering the list.
    QString TextoStatusLista() const;

    // Voltacons: the code of the list's current row (at most 8
    // characters), the list closed; empty with the list closed or empty.
    QString Voltacons();
    // Leaving the list without a choice.
    void BtVoltarClick();

    // Whether browsing follows the names (out of consultation, or in a
    // consultation reached from the list) or the codes.
    static bool NavegaPorNome(const QString& Opcao, bool VeioDaPesquisa);
    // The previous and next customer of the one shown; empty, after the
    // warning "Cliente anterior não encontrado." or "Próximo cliente não
    // encontrado.", when there is none.
    QString BtAnteriorClick(const QString& Opcao, bool VeioDaPesquisa, const QString& CodCliente, const QString& Nome);
    QString BtProximoClick(const QString& Opcao, bool VeioDaPesquisa, const QString& CodCliente, const QString& Nome);

private:
    QString vizinho(bool Proximo, const QString& Opcao, bool VeioDaPesquisa, const QString& CodCliente,
                    const QString& Nome);

    TCustomConnection* conexao_;
    TConsultasClientes consultas_;
    std::unique_ptr<TClientDataSet> consClie_;
    std::unique_ptr<TPaginadorPesquisa> paginador_;
    QString sqlBasePesquisa_;
    QList<TColunaPesquisa> colunas_;
    int decimais_ = 0;
};
