#pragma once

#include "core/db/condicao_sql.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;

// Everything one search of the product search dialog is composed from: the
// search key's stored column list, the settings, the login values, the
// dialog's choices and the caller's options.
struct TOpcoesPesquisaProduto {
    // The search configuration (CAMPOS as stored, DECIMAIS, SOMENTEFILIALATIVA).
    QString Campos;
    int Decimais = 0;
    QString SomenteFilialAtiva;

    // Settings.
    int EstoqueTotalFiliais = 0;      // 1: stock columns total every branch
    int ExibeProdBloqDesativado = 0;  // 1: the active and blocked filters apply
    bool PrecoPorFilial = false;      // prices of the logged branch (PRECOFILIAL)
    int ContEstoqueLocal = 0;         // non-zero: locations per stock local
    int LocalizaProdutoPorEmpresa = 0;  // non-zero: the location lives in COMPPROD
    int VinculoCodigoFilial = 0;      // product code tied to the branch: 1 "S", 2 "M", 3 "E", 0 none
    bool MostrarProdBloqueadoPDV = false;
    bool ConsiderarCSOSNPerfil = false;
    // Per installation, off by default: "Contendo" also matches DESCRICAO2.
    bool ContendoTambemDescricao2 = false;

    // Login values.
    QString Filial;                   // two characters
    QDate DataMovimento;

    // The dialog's choices.
    int ProcurarPor = 0;              // 0 Nome ... 8 NCM
    int OrdenarPor = 0;               // 0 Código ... 7 the free field
    int Estoque = 0;                  // 0 Todos ... 4 Exceto zerados
    int Ativos = 2;                   // 0 Sim, 1 Não, 2 Ambos
    int Bloqueados = 2;
    bool FiltrosVisiveis = false;     // the active and blocked radio groups are shown
    QString Aplicacao = QStringLiteral("000000");
    QString Texto;                    // what the user typed

    // The caller's options.
    bool MostraInativos = false;
    bool OcultaNaoVendaveis = false;
    bool OcultaNaoVendaveisPDV = false;

    // The product the barcode-only reference search resolved, if any.
    std::optional<QString> CodProdPesquisado;
    // Similar mode: the codes to list (those of the similar products).
    std::optional<QStringList> Similares;
};

// The SELECT of one product search, with its parameters: the configured
// columns (PRODUTO's own, those the product's code columns describe, and
// stock figures of the logged branch or of all branches), the joins they
// need, the filters and the order. The search text and every code go in as
// parameters; the text is matched as typed, its quotes and LIKE wildcards
// included. Column names come only from ColunasProduto (PRODUTO's columns
// in the database) and the program's own names.
TCondicaoSQL FComporPesquisaProduto(const TOpcoesPesquisaProduto& Opcoes, const QSet<QString>& ColunasProduto);

// The same, with PRODUTO's columns asked of the database of the connection.
TCondicaoSQL FComporPesquisaProduto(const TOpcoesPesquisaProduto& Opcoes, TCustomConnection* Conexao);

// The price, price-description, margin and promotion columns of PRODUTO in
// a select list turned into those of PRECOFILIAL (the branch's prices);
// the other PRECOFILIAL columns of the same names go back to PRODUTO.
QString FTrocaCamposPrecoFilial(const QString& Campos);
