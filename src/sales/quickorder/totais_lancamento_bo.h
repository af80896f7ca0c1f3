#pragma once

#include "sales/quickorder/totais_lancamento.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class TPrintFast;
class TSQLConnection;

// The choices of the day's totals screen kept in its options file.
struct TOpcoesTotaisLancamento {
    bool Liquidados = false;
    bool Cheques = false;
    bool ChecaAusentes = false;
    bool CaixaDia = false;
    bool AutorizaDesc = false;
    bool FiltraDtFatur = false;
    bool SalvarFiltros = false;
    QStringList FormasPgto;  // payment-form codes

    bool operator==(const TOpcoesTotaisLancamento&) const = default;
};

// What the day's totals screen asks of the database and of its options
// file, and the printing of the listing on the text report engine.
class TTotaisLancamentoBO {
public:
    TTotaisLancamentoBO(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Usuario);

    // Managers may always use the listing; anybody else when his user
    // register allows it. Raises "Houve um problema ao consultar as
    // permissões do usuário logado." with the cause.
    bool AcessoLiberado();
    // The sellers (code, name) by code.
    QList<QPair<QString, QString>> Vendedores();
    // The name of the seller of that code (padded to 4 digits first); none
    // when there is no such seller.
    std::optional<QString> NomeVendedor(const QString& Codigo);
    // The payment forms as the list shows them, "code - description", by
    // description.
    QStringList FormasPagamento();

    // The options file ("Trevalon.ini" in the current folder) and its
    // section, the screen's name.
    static QString ArquivoOpcoes();
    // The options kept in the section; every key missing reads "N".
    static TOpcoesTotaisLancamento CarregarOpcoes(const QString& Arquivo, const QString& Secao);
    // Writes every key when SalvarFiltros is on, else only SalvarFiltros.
    // Raises on a file that cannot be written.
    static void SalvarOpcoes(const QString& Arquivo, const QString& Secao, const TOpcoesTotaisLancamento& Opcoes);

    // Prints the listing on an engine already started: the main part under
    // the page header "Totais do Lançamento", then each optional part from a
    // new page; ends the last page.
    static void Imprimir(TPrintFast& Motor, const TRelatorioTotaisLancamento& Relatorio,
                         const TFiltrosTotaisLancamento& Filtros, const QString& ColunasCabecalho);

private:
    TSQLConnection* conexao_;
    QString filial_, usuario_;
};

// Who may use the day's totals listing: CADUSUA's ACESSASOMATORIATREVALONS
// (1 allowed), user by user. Each step raises its own message with the
// cause, CR and the kind of the failure.
class TUsuariosSomatoriaBO {
public:
    // The users with a name, by name, ticked when allowed. Raises "Houve um
    // problema ao listar os usuários dessa filial."
    static QList<QPair<QString, bool>> CarregarUsuarios(TSQLConnection* Conexao);
    // Writes every user's tick, in the list's order. Raises "Houve um
    // problema ao gravar os usuários autorizados a acessar a somatória."
    static void GravarUsuarios(TSQLConnection* Conexao, const QList<QPair<QString, bool>>& Usuarios);
    // Prefix, CR, the failure's text, CR and its kind.
    static QString Mensagem(const QString& Prefixo, const std::exception& Erro);
};
