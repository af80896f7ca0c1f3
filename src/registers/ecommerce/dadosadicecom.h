#pragma once

#include "core/db/coluna_modelo.h"
#include "registers/ecommerce/produto_categoria_ecom.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// A product's additional data for the online store (one DADOSADICECOM row),
// with its gallery of pictures in order and its store categories. The three
// promotion columns are missing from older databases: those load as unset.
// An unset promotion date is written as 30/12/1899 and reads back unset.
class TDadosadicecom {
    Q_GADGET
    MOVANTA_TABELA("zero=data")
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Nomeprod, {})
    MOVANTA_COLUNA(double, Preco, 0)
    MOVANTA_COLUNA(QString, Emoferta, {})
    MOVANTA_COLUNA(QString, Codcategoria, {})
    MOVANTA_COLUNA(int, Condicao, 0)
    MOVANTA_COLUNA(QString, Codbarras, {})
    MOVANTA_COLUNA(double, Altura, 0)
    MOVANTA_COLUNA(double, Largura, 0)
    MOVANTA_COLUNA(double, Profundidade, 0)
    MOVANTA_COLUNA(QString, Codatributo1, {})
    MOVANTA_COLUNA(QString, Codatributo2, {})
    MOVANTA_COLUNA(QString, Palavraschave, {})
    MOVANTA_COLUNA_F(QString, Metadescricao, {}, "blob")
    MOVANTA_COLUNA_F(QString, Descricaocompleta, {}, "blob")
    MOVANTA_COLUNA_F(QString, DescricaoBreve, {}, "blob")
    MOVANTA_COLUNA(QString, Mostranaloja, {})
    MOVANTA_COLUNA_F(QDateTime, DataInicioPromocao, {}, "nova")
    MOVANTA_COLUNA_F(QDateTime, DataFimPromocao, {}, "nova")
    MOVANTA_COLUNA_F(double, PrecoPromocao, 0, "nova")

public:
    // The pictures' file names, paths or addresses in gallery order.
    QStringList Imagens;
    TProdutoCategoriasList Categorias;
};
