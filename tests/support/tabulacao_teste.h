#pragma once

#include "support/consultas_teste.h"

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// A row of a print-layout table as a test lays it out: a printed memory
// field unless told otherwise.
struct CampoTabulacao {
    int posicao = 0;
    QString nome = {};
    QString impresso = QStringLiteral("S");
    QString fixo = QStringLiteral("N");
    QString produto = QStringLiteral("N");
    int linha = 0;
    int coluna = 0;
    int tamanho = 0;
    int decimais = 0;
    QString tipo = QStringLiteral("M");
    int codigo = 0;        // TABULASERVICO's key
    QString empresa = {};  // TABULANFEMP's branch and series
    QString serie = {};
    // Data-set fields and labels; written only when given.
    QString rotulo = {};
    QString tabela = {};
    QString campo = {};
    QString tabelaChave = {};
    QString campoChave = {};
    QString ultimaPagina = {};  // DADOULTIMAPAGINA
    QString asteriscos = {};    // ASTERISCOSSENAOULTPAGINA
};

// Writes the row into the table through the connection.
inline void inserirCampo(TCustomConnection* Conexao, const QString& Tabela, const CampoTabulacao& c)
{
    QString colunas = QStringLiteral("POSICAO, NOME, SELECIONADO_IMPRESSO, FIXO, DADOPRODUTO, LINHA, COLUNA, "
                                     "TAMANHO, DECIMAIS, TIPO");
    QString valores = QStringLiteral("%1, '%2', '%3', '%4', '%5', %6, %7, %8, %9, '%10'")
                          .arg(c.posicao)
                          .arg(c.nome, c.impresso, c.fixo, c.produto)
                          .arg(c.linha)
                          .arg(c.coluna)
                          .arg(c.tamanho)
                          .arg(c.decimais)
                          .arg(c.tipo);
    if (Tabela == QLatin1String("TABULADP")) {
        // The trade-bill layout has neither POSICAO nor DADOPRODUTO: its
        // rows print in the order they are written.
        colunas = QStringLiteral("NOME, SELECIONADO_IMPRESSO, FIXO, LINHA, COLUNA, TAMANHO, DECIMAIS, TIPO");
        valores = QStringLiteral("'%1', '%2', '%3', %4, %5, %6, %7, '%8'")
                      .arg(c.nome, c.impresso, c.fixo)
                      .arg(c.linha)
                      .arg(c.coluna)
                      .arg(c.tamanho)
                      .arg(c.decimais)
                      .arg(c.tipo);
    }
    if (Tabela == QLatin1String("TABULASERVICO")) {
        // Its label is written as the layout screen writes it, empty text
        // for none: the column's default is a blank, which the printer would
        // print before the value.
        colunas += QStringLiteral(", CODIGO, ROTULO");
        valores += QStringLiteral(", %1, '%2'").arg(c.codigo).arg(c.rotulo);
    }
    if (Tabela == QLatin1String("TABULANFEMP")) {
        colunas += QStringLiteral(", CODEMPRESA, SERIE");
        valores += QStringLiteral(", '%1', '%2'").arg(c.empresa, c.serie);
    }
    const QList<QPair<const char*, QString>> opcionais{{"ROTULO", c.rotulo},           {"TABELA", c.tabela},
                                                       {"CAMPO", c.campo},             {"TABELACHAVE", c.tabelaChave},
                                                       {"CAMPOCHAVE", c.campoChave},   {"DADOULTIMAPAGINA", c.ultimaPagina},
                                                       {"ASTERISCOSSENAOULTPAGINA", c.asteriscos}};
    for (const auto& [coluna, valor] : opcionais) {
        if (valor.isEmpty() || (Tabela == QLatin1String("TABULASERVICO") && QLatin1String(coluna) == "ROTULO"))
            continue;
        colunas += QStringLiteral(", ") + QLatin1String(coluna);
        valores += QStringLiteral(", '%1'").arg(valor);
    }
    consultaTeste::executar(Conexao, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(Tabela, colunas, valores));
}
