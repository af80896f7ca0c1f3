#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"

#include <QMetaType>
#include <QString>
#include <memory>

// One taxation of a tax profile (a PERFILIMPOSTO_TRIBUTACAO row): the
// profile's default taxation (Padrao), or one for the products of a fiscal
// classification or the customers of a market segment, with its IPI, PIS
// and COFINS data (outbound and inbound) and its flags. Its per-state ICMS
// rows are loaded on demand (nullptr until then) and belong to the row.
class TPerfilimposto_tributacao {
    Q_GADGET
    MOVANTA_COLUNA(int, Id, 0)
    MOVANTA_COLUNA(int, Id_perfilimposto, 0)
    MOVANTA_COLUNA(QString, CodClassificacaoFiscal, {})
    MOVANTA_COLUNA(QString, CodSegmento, {})
    MOVANTA_COLUNA(bool, Padrao, false)
    MOVANTA_COLUNA(bool, BloquearAlteracaoEmissaoNF, false)
    MOVANTA_COLUNA(double, Aliqipi, 0)
    MOVANTA_COLUNA(QString, Cstipi, {})
    MOVANTA_COLUNA(int, Stpis, 0)
    MOVANTA_COLUNA(QString, Cstpis, {})
    MOVANTA_COLUNA(double, Aliqpis, 0)
    MOVANTA_COLUNA(int, Stcofins, 0)
    MOVANTA_COLUNA(QString, Cstcofins, {})
    MOVANTA_COLUNA(double, Aliqcofins, 0)
    MOVANTA_COLUNA(int, StpisEntrada, 0)
    MOVANTA_COLUNA(QString, CstpisEntrada, {})
    MOVANTA_COLUNA(double, AliqpisEntrada, 0)
    MOVANTA_COLUNA(int, StcofinsEntrada, 0)
    MOVANTA_COLUNA(QString, CstcofinsEntrada, {})
    MOVANTA_COLUNA(double, AliqcofinsEntrada, 0)
    MOVANTA_COLUNA(bool, AlteraValorTagICMSUFDest, false)

public:
    TPerfilimposto_tributacao() = default;
    // A copy of the columns and of the per-state rows, when loaded.
    TPerfilimposto_tributacao(const TPerfilimposto_tributacao& Outra);
    TPerfilimposto_tributacao& operator=(const TPerfilimposto_tributacao& Outra);
    ~TPerfilimposto_tributacao();

    TColPerfilimposto_tributacao_uf* GetTributacoesUF() const { return tributacoesUF_.get(); }
    void SetTributacoesUF(std::unique_ptr<TColPerfilimposto_tributacao_uf> Linhas) { tributacoesUF_ = std::move(Linhas); }

private:
    std::unique_ptr<TColPerfilimposto_tributacao_uf> tributacoesUF_;
};

// Taxation rows; the list owns them.
class TColPerfilimposto_tributacao : public TListaDe<TPerfilimposto_tributacao> {
public:
    TColPerfilimposto_tributacao() : TListaDe<TPerfilimposto_tributacao>(true) {}
    int Adiciona(TPerfilimposto_tributacao* Linha) { return Adicionar(Linha); }
};
