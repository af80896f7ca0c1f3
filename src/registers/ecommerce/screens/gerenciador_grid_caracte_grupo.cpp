#include "registers/ecommerce/screens/gerenciador_grid_caracte_grupo.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "registers/ecommerce/dados_ecom_caracte_grupo.h"
#include "shell/pesquisa/screens/dlg_pesq.h"

#include <QApplication>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;

TGerenciadorGridCaracteGrupo::TGerenciadorGridCaracteGrupo(QTableWidget* Grid, TDmEComCaracteGrupo* DmCaracteGrupo)
    : TGerenciadorStringGrid(Grid), regras_(*this, DmCaracteGrupo)
{
    Inicia();
}

void TGerenciadorGridCaracteGrupo::ConfiguraGrid()
{
    using R = TRegrasGradeCaracteGrupo;
    DefineColunas(R::QuantidadeColunas, R::CelulasOcultas);
    SetTitulos(R::Titulos());
    SetIncluiAoFinal(true);
    SetPermiteExcluir(true);
    SetTipoColuna(R::ColObrigatorio, cgdCheck);
    SetColunaEditavel(R::ColObrigatorio, false);
    SetColunaEditavel(R::ColCaracteristica, false);
    SetTipoColuna(R::ColValor, cgdCombo);
    SetTipoColuna(R::ColAtivo, cgdCheck);
}

void TGerenciadorGridCaracteGrupo::CarregaGrid(const TListaEComDadoCaracteGrupo& Lista)
{
    LimpaGrid();
    regras_.CarregaGrid(Lista);
}

void TGerenciadorGridCaracteGrupo::LeGrid(TListaEComDadoCaracteGrupo& Lista)
{
    regras_.LeGrid(CodProd, Lista);
}

QString TGerenciadorGridCaracteGrupo::EscolheCaracteristica()
{
    QString escolhida;
    auto* pesquisa = new TFDlgPesq(QApplication::activeWindow());
    pesquisa->Pesquisa(DmCaracteGrupo()->Conexao(), u"Tipo da Característica a Incluir"_s, escolhida, CodGrupo,
                       QString(), u"CodCaracteGrupo"_s, DmCaracteGrupo()->SQLCaracteristicasDoGrupo());
    return escolhida;
}

void TGerenciadorGridCaracteGrupo::IncluiCaracteristica(const QString& Cod)
{
    regras_.IncluiCaracteristica(Cod);
}

void TGerenciadorGridCaracteGrupo::CarregaOpcoesCombo(int, int Row, QStringList& Items)
{
    Items = regras_.OpcoesCombo(Row);
}

bool TGerenciadorGridCaracteGrupo::ValidaCelula(int Col, int Row)
{
    using R = TRegrasGradeCaracteGrupo;
    const int col = Coluna(Col), row = Linha(Row);
    if (regras_.LinhaVazia(row)) {
        // Enter on the blank last row offers a new characteristic.
        const QString codigo = EscolheCaracteristica();
        if (!codigo.isEmpty())
            IncluiCaracteristica(codigo);
        return false;
    }
    if (col == R::ColValor) {
        DefineCelula(col, row, Celula(col, row).trimmed().toUpper());
        if (regras_.ValorExigido(row) && !ValidaPreenchido(col, row))
            return false;
        if (!ValidaTamanho(col, row, 128))
            return false;
        const QString falha = regras_.ValidaValor(row);
        return falha.isEmpty() || Falha(falha, col, row);
    }
    if (col == R::ColAtivo) {
        const QString falha = regras_.ValidaAtivo(row);
        return falha.isEmpty() || Falha(falha, col, row);
    }
    return true;
}

bool TGerenciadorGridCaracteGrupo::ValidaLinha(int Row)
{
    const int row = Linha(Row);
    if (!TGerenciadorStringGrid::ValidaLinha(row))
        return false;
    const QString falha = regras_.ValidaLinha(row);
    return falha.isEmpty() || Falha(falha, TRegrasGradeCaracteGrupo::ColValor, row);
}

bool TGerenciadorGridCaracteGrupo::LinhaVazia(int Row)
{
    return regras_.LinhaVazia(Linha(Row));
}

void TGerenciadorGridCaracteGrupo::IncluiLinha()
{
    const QString codigo = EscolheCaracteristica();
    if (codigo.isEmpty())
        return;
    TGerenciadorStringGrid::IncluiLinha();
    if (regras_.LinhaVazia(UltimaLinha()))
        IncluiCaracteristica(codigo);
}
