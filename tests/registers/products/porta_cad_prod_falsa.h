#pragma once

#include "registers/products/porta_cad_prod.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

using namespace Qt::StringLiterals;

// The product register's window for engine tests: records what the engine
// asks of it and answers from its fields.
class PortaCadProdFalsa : public IPortaCadProd {
public:
    void CursorAmpulheta(bool Sim) override { cursores << Sim; }
    void AbrirListaBusca(const QString& Controle) override { listasAbertas << Controle; }
    QString NivelAcessoTela(const QString& NomeForm) override { return niveis.value(NomeForm, u"3"_s); }

    QByteArray EscolherFotoProduto(const QByteArray& Foto) override
    {
        fotoRecebida = Foto;
        return fotoEscolhida;
    }
    void AbrirEtiquetasProduto() override { abertas << u"TFEtqPro"_s; }
    void AbrirVideoTreinamento(const QString& NomeTela) override { abertas << u"Video:"_s + NomeTela; }

    void AbrirRelacaoProdutoUnidade(TColProdunid&, const QString& CodProd, const QString& Unidade, bool PrecoPorFilial,
                                    const QString& Descricao) override
    {
        abertas << u"TfrmRelProdUnid:%1:%2:%3:%4"_s.arg(CodProd, Unidade, PrecoPorFilial ? u"S"_s : u"N"_s,
                                                          Descricao);
    }
    bool PesquisarProdutoBaixar(QString& CodProd, QString& Descricao) override
    {
        abertas << u"TFPesqProduto"_s;
        if (produtoEscolhido.isEmpty())
            return false;
        CodProd = produtoEscolhido;
        Descricao = descricaoEscolhida;
        return true;
    }
    void AbrirGradeBaixar(grades::TColProdgrade&, int TipoGrade, const QStringList& Grades, const QString& CodProdBaixa,
                          const QString& CodProd) override
    {
        abertas << u"TFGradeBaixar:%1:%2:%3:%4"_s.arg(TipoGrade).arg(Grades.join(u','), CodProdBaixa, CodProd);
    }
    void AbrirEstoquePorFilial(const QString& CodProd) override { abertas << u"TFEstoquePorFilial:"_s + CodProd; }
    void AbrirEstoquePorLocal(const QString& CodProd, const QString& CodEmpresa) override
    {
        abertas << u"TFEstporLocal:%1:%2"_s.arg(CodProd, CodEmpresa);
    }
    void AbrirReservasProduto(const QString& CodEmpresa, const QString& CodProd) override
    {
        abertas << u"TFormListaReservasProduto:%1:%2"_s.arg(CodEmpresa, CodProd);
    }
    void AbrirLocalizacoesProduto(const QString& CodEmpresa, const QString& CodProd) override
    {
        abertas << u"TFrmLocalProduto:%1:%2"_s.arg(CodEmpresa, CodProd);
        if (falhaLocalizacoes)
            falhaLocalizacoes();
    }

    QList<bool> cursores;
    QStringList listasAbertas;
    QHash<QString, QString> niveis;
    QByteArray fotoRecebida;
    QByteArray fotoEscolhida;
    QString produtoEscolhido;
    QString descricaoEscolhida;
    std::function<void()> falhaLocalizacoes;
    QStringList abertas;
};
