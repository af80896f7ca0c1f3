/*
 * Holds one record of store data for the product on screen and carries it between the database,
 * the additional-data window and the register's save. The record is loaded, handed in or created
 * by the window, checked when an alteration is confirmed, and written under the product's code.
 * All of this hangs on dados_: while it is null, saving does nothing and the check passes. The
 * window takes pictures as files, so the register's bytes are first written to a folder of the
 * program.
 */
#include "registers/products/dados_adic_ecom_cad_prod.h"

#include "platform/pasta_programa.h"
#include "registers/ecommerce/class_dados_adic_ecom.h"
#include "registers/ecommerce/codifica_html.h"
#include "registers/ecommerce/dadosadicecom.h"
#include "registers/ecommerce/dadosadicecom_dao.h"
#include "registers/ecommerce/ecommerce_produto.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraecom.h"
#include "registers/products/visao_cad_prod.h"
#include "rotinas/conexao/parametros_da_conexao.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

TDadosAdicEcomCadProd::TDadosAdicEcomCadProd(TContextoCadProd& Contexto, IRotinasDadosAdicEcomCadProd& Rotinas)
    : ctx_(Contexto), rotinas_(Rotinas)
{
}

// Defined here because the header only declares TDadosadicecom, and unique_ptr needs the full type
// to delete it.
TDadosAdicEcomCadProd::~TDadosAdicEcomCadProd() = default;

void TDadosAdicEcomCadProd::PCarregaDadosAdicEcom(const QString& CodProd, int PrecoIndice, double Preco)
{
    // Replaces whatever was held, so a product without a record leaves dados_ null instead of the
    // previous product's data.
    dados_ = TDadosadicecomDao(ctx_.Conexao).Retornar(CodProd);
    if (dados_ && PrecoIndice >= 1 && PrecoIndice <= 4)
        dados_->SetPreco(Preco);
}

void TDadosAdicEcomCadProd::DefinirDadosAdicEcom(std::unique_ptr<TDadosadicecom> Dados)
{
    dados_ = std::move(Dados);
}

void TDadosAdicEcomCadProd::PLiberaDadosAdicEcom()
{
    dados_.reset();
}

void TDadosAdicEcomCadProd::PGravaDadosAdicEcom(const QString& CodProd, bool Inclusao)
{
    if (!dados_)
        return;
    TDadosadicecomDao dao(ctx_.Conexao);
    // The code is stamped on the record at the moment of writing, so the row goes under the code
    // passed in, whatever the record carried before.
    dados_->SetCodprod(CodProd);
    if (!Inclusao && TClassDadosAdicEcom(ctx_.Conexao).Existe(CodProd))
        dao.Atualizar(*dados_);
    else
        dao.Inserir(*dados_);
}

void TDadosAdicEcomCadProd::btnAdicEcomClick()
{
    IVisaoCadProd& v = ctx_.Visao;
    const auto parametros = ParametrosDaConexao(ctx_.Conexao);
    const auto paraecom = parametros->RetornaParaecom(ValoresLogin().FilialLogada);
    const bool integracao2 = paraecom && paraecom->GetTipointegracao() == 2;
    const int tipoGrade = rotinas_.TipoGrade();
    if (integracao2 && tipoGrade == 2) {
        TMessageUtil::MostrarAlerta(u"Não é possível integrar produto com grade especial para loja virtual."_s);
        return;
    }

    TAberturaDadosAdicEcom abertura;
    abertura.CodProd = v.Texto(u"CodProd"_s).trimmed();
    abertura.Descricao = v.Texto(u"Descricao"_s);
    // The store's price: the sale price its parameter names, else the
    // first; the record takes it too when the parameter names one.
    const auto paracad = parametros->RetornaParacad();
    const int indice = paracad ? paracad->GetPrecoecommerce() : 0;
    const bool comPreco = indice >= 1 && indice <= 4;
    static const QString precos[] = {u"Preco"_s, u"Preco2"_s, u"Preco3"_s, u"Preco4"_s};
    // The parameter counts from 1 and the array from 0: 3 reads index 2, "Preco3", while 0 or 5
    // falls back to "Preco". Text that is not a number gives 0.
    abertura.Preco = formatoBR::lerNumero(v.Texto(precos[comPreco ? indice - 1 : 0]).trimmed()).value_or(0);
    if (dados_ && comPreco)
        dados_->SetPreco(abertura.Preco);
    abertura.Status = v.Status(0);
    // A special grade gets this far only when the integration kind is not 2, and the window then
    // receives 0, as if no grade were ticked.
    abertura.TipoGrade = tipoGrade == 1 || tipoGrade == 3 ? tipoGrade : 0;
    if (integracao2 && !dados_) {
        abertura.Descricao2 = v.Texto(u"Descricao2"_s);
        abertura.Descricao3 = v.Texto(u"Descricao3"_s);
        const QByteArray foto = rotinas_.Foto();
        if (!foto.isEmpty() && !abertura.CodProd.isEmpty())
            abertura.ArquivoFoto = arquivoFotoLoja(abertura.CodProd, foto);
    }

    std::unique_ptr<TDadosadicecom> novo;
    if (const auto& telas = Registro<IEcommerceProduto>::atual()) {
        // The window works on the held record through a plain pointer and ownership stays here.
        // What it returns in novo is taken only when nothing was held.
        telas->EditarDadosAdicionais(abertura, dados_.get(), novo);
        if (!dados_ && novo)
            dados_ = std::move(novo);
    } else {
        TMessageUtil::MostrarInformacao(u"Rotina não implementada!"_s);
    }
}

QString TDadosAdicEcomCadProd::PastaFotosLoja()
{
    return plataforma::pastaPrograma() + u"ImagensEcommerce/"_s;
}

QString TDadosAdicEcomCadProd::arquivoFotoLoja(const QString& CodProd, const QByteArray& Foto)
{
    // The window takes pictures as files; the register holds only the
    // picture's bytes. Only the code's own characters name the file.
    QString nome;
    // A code such as "AB-12/3" gives "ab123"; dropping separators keeps the file inside the
    // pictures folder.
    for (const QChar c : CodProd.trimmed().toLower())
        if (c.isLetterOrNumber())
            nome += c;
    if (nome.isEmpty() || !QDir().mkpath(PastaFotosLoja()))
        return {};
    const bool jpeg = TipoImagemHTML(Foto) == u"image/jpeg";
    const QString caminho = PastaFotosLoja() + nome + (jpeg ? u".jpg"_s : u".png"_s);
    if (jpeg) {
        // JPEG bytes are written as they are, without a second compression. QSaveFile replaces the
        // old file only at commit, so a failed write leaves the earlier picture whole.
        QSaveFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(Foto) != Foto.size() || !arquivo.commit())
            return {};
        return caminho;
    }
    // Other formats are decoded and saved again as PNG. Bytes that QImage cannot read give an
    // empty path.
    const QImage imagem = QImage::fromData(Foto);
    if (imagem.isNull() || !imagem.save(caminho, "PNG"))
        return {};
    return caminho;
}

bool TDadosAdicEcomCadProd::recusa(const QString& Mensagem)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    // The tab is brought forward before the focus moves to the button. The fixed false lets a
    // check return this call directly.
    ctx_.Visao.MostrarAba(u"DadosIniciais"_s);
    ctx_.Visao.Focar(u"btnAdicEcom"_s);
    return false;
}

bool TDadosAdicEcomCadProd::FValidaDadosECommerce()
{
    if (!ctx_.Estado.Alteracao() || ctx_.Visao.Texto(u"chkIntegraProdEcom"_s) != u"S" || !dados_)
        return true;
    const auto paraecom = ParametrosDaConexao(ctx_.Conexao)->RetornaParaecom(ValoresLogin().FilialLogada);
    const int tipoGrade = rotinas_.TipoGrade();
    if (paraecom && paraecom->GetTipointegracao() == 2) {
        if (tipoGrade == 2)
            return recusa(u"Não é possível integrar produto com grade especial para loja virtual."_s);
        return true;
    }
    // dados_ cannot be null from here on, since the first test has already let that case pass. An
    // attribute of blanks alone counts as missing.
    if (tipoGrade == 1 && dados_->GetCodatributo1().trimmed().isEmpty())
        return recusa(u"Informe o atributo de grade na tela de dados adicionais do e-commerce."_s);
    if (tipoGrade == 3 && dados_->GetCodatributo1().trimmed().isEmpty() && dados_->GetCodatributo2().trimmed().isEmpty())
        return recusa(u"Informe o atributo de grade nível 1 e nível 2 na tela de dados adicionais do e-commerce."_s);
    return true;
}
