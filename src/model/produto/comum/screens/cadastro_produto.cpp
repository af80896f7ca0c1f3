/*
 * Cleans the descriptions of the product registers and fills the header of their list reports.
 * CabecalhoLista takes the heading name from NomeFilial, which falls back to the company when the
 * session gives no branch.
 */
#include "model/produto/comum/screens/cadastro_produto.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "printing/print_fast.h"
#include "refdata/filiais/filiais.h"

namespace cadastroClassico {

QString LimpaDescricao(const QString& Texto, const QString& Palavra)
{
    // The signs of the stored descriptions' rule: those of the plain-text
    // routine and the bar, which breaks the integration files.
    static const QString sinais = QStringLiteral(u"&;ØøÐÞþðÆßæ¼½¡¾£©¥®§ª¤²¦³«¹¬¯µº¶´·¨°±¸»¿×¢÷^;ºª`~|");
    // Both lists serve only the message. What is really removed is decided by RemoverAcentos and
    // the bar's removal below, so editing a list does not change the cleaning.
    static const QString acentuadas = QStringLiteral(u"àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ€");
    QString limpa = TFuncoes::RemoverAcentos(Texto);
    limpa.remove(QLatin1Char('|'));
    // Compared with the text as typed, so any change brings the warning: "A|B" loses its bar and
    // differs. The warning does not stop the save; the cleaned text is returned either way.
    if (limpa != Texto)
        TMessageUtil::MostrarAlerta(QStringLiteral(u"Não é permitido utilizar nenhum dos caracteres abaixo na descrição do ")
                                    + Palavra + QStringLiteral(":\r") + sinais + QStringLiteral("\r") + acentuadas
                                    + QStringLiteral(u"\r\rSe na descrição do ") + Palavra
                                    + QStringLiteral(u" houver algum dos caracteres citados acima, os mesmos serão "
                                                     u"removidos antes da gravação dos dados."));
    return limpa;
}

QString NomeFilial()
{
    // A null branch and an exception from the session lead to the same fallback below.
    try {
        if (TFiliais* f = TSessao::getInstancia()->RetornaFilial())
            return f->GetNomeempresa();
    } catch (const std::exception&) {
        // No branch in the session: the company's name heads the report.
    }
    return ValoresLogin().Empresa;
}

void CabecalhoLista(TPrintFast& Motor, int Largura, const QString& Titulo, const QString& Colunas)
{
    Motor.PageWidth = Largura;
    // Held by reference: the assignments write straight into the engine's header, and fields not
    // set here keep their values.
    THeaderData& h = Motor.HeaderData();
    h.Title1 = Titulo;
    h.Left2 = NomeFilial();
    h.Left3 = ValoresSistema().TituloSistema;
    h.ColHeader1 = Colunas;
}

}  // namespace cadastroClassico
