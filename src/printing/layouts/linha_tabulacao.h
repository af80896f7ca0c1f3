#pragma once

#include "core/db/coluna_modelo.h"
#include "core/texto/rotinas_texto.h"

#include <QMetaType>
#include <QString>

// One row of a print-layout table (TABULANF, TABULANFD, TABULANFEMP,
// TABULASERVICO, TABULAPD, TABULAOC): an item that a document printed on a
// pre-printed form can carry, with where and how it is printed. A row is a
// printed field, a field not printed, or a fixed row (a setting of the
// layout kept under its name, never printed as a field).
//
// The columns beyond the common set exist only in some of the tables; they
// are read and written where the table has them. The trade-bill layout
// (TABULADP) has no POSICAO and no DADOPRODUTO.
class TLinhaTabulacao {
    Q_GADGET
    MOVANTA_COLUNA_F(int, Posicao, 0, "nova")
    MOVANTA_COLUNA(QString, Nome, {})
    MOVANTA_COLUNA(QString, Rotulo, {})
    MOVANTA_COLUNA(int, Tamanho, 0)
    MOVANTA_COLUNA(int, Decimais, 0)
    MOVANTA_COLUNA(int, Linha, 0)
    MOVANTA_COLUNA(int, Coluna, 0)
    MOVANTA_COLUNA(QString, Selecionado_Impresso, {})
    MOVANTA_COLUNA(QString, Fixo, {})
    MOVANTA_COLUNA(QString, Tipo, {})
    MOVANTA_COLUNA(QString, Tabela, {})
    MOVANTA_COLUNA(QString, Campo, {})
    MOVANTA_COLUNA(QString, TabelaChave, {})
    MOVANTA_COLUNA(QString, CampoChave, {})
    MOVANTA_COLUNA_F(QString, DadoProduto, {}, "nova")
    MOVANTA_COLUNA_F(int, Codigo, 0, "nova")
    MOVANTA_COLUNA_F(QString, CodEmpresa, {}, "nova")
    MOVANTA_COLUNA_F(QString, Serie, {}, "nova")
    MOVANTA_COLUNA_F(QString, AsteriscosSeNaoUltPagina, {}, "nova")
    MOVANTA_COLUNA_F(QString, Selecionado_Impressao, {}, "nova")
    MOVANTA_COLUNA_F(QString, DadoUltimaPagina, {}, "nova")

public:
    // A yes/no column counts as yes only when its trimmed text is "S".
    static bool Sim(const QString& Marca) { return MarcaSim(Marca); }
    // How the layouts write a yes/no column.
    static QString SN(bool Valor) { return Valor ? QStringLiteral("S") : QStringLiteral("N"); }

    bool Impresso() const { return Sim(m_Selecionado_Impresso); }
    bool EhFixo() const { return Sim(m_Fixo); }
    bool EhDadoProduto() const { return Sim(m_DadoProduto); }
    // TIPO "A": the value comes from a data set of the printer; anything
    // else is a value the printer computes and knows by the row's name.
    bool EhArquivo() const { return m_Tipo.trimmed() == QLatin1String("A"); }
    // A free-text row prints its caption alone.
    bool EhCampoLivre() const { return EhCampoLivre(m_Nome); }
    static bool EhCampoLivre(const QString& Nome) { return Nome.left(10).toUpper() == QLatin1String("CAMPOLIVRE"); }
};

Q_DECLARE_METATYPE(TLinhaTabulacao)
